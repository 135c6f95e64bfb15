/*
 * Gives access to the loaded table of bots and to their number.
 */
#pragma once

#include "engine/core/TableReaders.h"
#include "framework/actors/GameActor.h"
#include "rules/bots/BotChallengeManager.h"

namespace redoubt {

/// Holds the bots.
class BotCtrl : public GameActor {
public:
    // Counts the table's bots, whether the player has unlocked them or not.
    int GetCountUW() const { return static_cast<int>(datas.bots.All().size()); }
    const BotChallengeManager& BotManager() const { return datas; }

    // Only a reference: the records belong to TableReaders and are shared with its other users.
    const BotChallengeManager& datas =
        TableReaders::Records<BotChallengeManager>(BotChallengeManager::kTable);
};

}  // namespace redoubt
