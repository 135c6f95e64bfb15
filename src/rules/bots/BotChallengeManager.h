#pragma once

#include "rules/bots/BotKinds.h"
#include "rules/common/Catalog.h"

namespace redoubt {

/// The table of bots.
class BotChallengeManager {
public:
    explicit BotChallengeManager(const Table& table);

    /// Null when the bot is of another kind.
    template <class Kind = SO_Bot_Base>
    const Kind* GetDataById(TypeBot id) const {
        return dynamic_cast<const Kind*>(bots.Find(id));
    }

    Catalog<TypeBot, SO_Bot_Base> bots;
};

}  // namespace redoubt
