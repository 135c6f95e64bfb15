#pragma once

#include "engine/core/TableReaders.h"
#include "framework/actors/GameActor.h"
#include "rules/relics/BonusTypeRelic.h"
#include "rules/relics/RelicManagerSO.h"

namespace redoubt {

/// Applies the equipped relics to a value, and draws the relics that an event offers.
class RelicsCtrl : public GameActor {
public:
    /// The value, raised by the summed percents of the equipped relics of that kind.
    float PercentRelic(BonusTypeRelic kind, float value) const { return value + ShareOf(kind, value); }
    float PercentDeductRelic(BonusTypeRelic kind, float value) const { return value - ShareOf(kind, value); }

    /// Stores up to four relics that the player doesn't own, unless this event's have been drawn already.
    void InitRelicReward() const;

    const RelicManagerSO& manager = TableReaders::Records<RelicManagerSO>(RelicManagerSO::kTable);

private:
    void OnStart() override { InitRelicReward(); }

    float ShareOf(BonusTypeRelic kind, float value) const;
};

}  // namespace redoubt
