#pragma once

#include "engine/core/TableReaders.h"
#include "framework/actors/GameActor.h"
#include "rules/cards/SO_CardManager.h"
#include "state/ids/UpgraderID.h"

namespace redoubt {

/// Gives the bonuses of the equipped cards.
class CardInforCtrl : public GameActor {
public:
    /// The card's value while it is owned and equipped, else 0.
    float GetCurrentStat(CardID id) const;
    /// The same for the card that a workshop row shows beside its stat; 0 for a stat without one.
    float GetCardStatBonus(UpgraderID id) const;
    const Card_SO& GetCard(CardID id) const { return so_CardManager.cardInforDataDict[id]; }

    const SO_CardManager& so_CardManager = TableReaders::Records<SO_CardManager>(SO_CardManager::kTable);
    /// How many cards are equipped. Whoever equips or unequips one keeps it up to date.
    int currentIndexSet = 0;

private:
    void OnCreate() override;
};

}  // namespace redoubt
