#pragma once

#include "rules/relics/BonusTypeRelic.h"
#include "state/ids/CardID.h"
#include "state/ids/IdSubjectType.h"
#include "state/ids/UpgraderID.h"

namespace redoubt {

/// The four sources of a battle's numbers. Each is read afresh, so a purchase counts from the next read.
class Stats {
public:
    /// At the workshop level plus the battle's; 0 while the stat's cluster is locked.
    static float Workshop(UpgraderID id);
    /// 0 unless the card is equipped.
    static float Card(CardID id);
    /// The card's percentage as a factor: 1.2 for 20 %.
    static float CardFactor(CardID id) { return 1 + Card(id) / 100; }
    static float Lab(IdSubjectType id);
    /// The value, raised by the equipped relics of that kind.
    static float Relic(BonusTypeRelic kind, float value);

    /// The attack damage with its card, raised by a workshop stat that is a percentage.
    static float RaisedDamage(UpgraderID bonus);
    /// Rolls a workshop stat that is a chance in percent.
    static bool Roll(UpgraderID chance);
};

}  // namespace redoubt
