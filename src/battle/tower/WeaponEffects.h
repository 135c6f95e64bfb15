#pragma once

#include "engine/core/Signal.h"

namespace redoubt {

class EnemyCtrl;

/// What the ultimate weapons do to the rest of the battle at this moment. They write it; the tower, its
/// bullets and dying enemies read it.
struct WeaponEffects {
    /// The share of a hit on the tower that the anti-force lets through.
    float antiForceFactor = 1;
    /// Whether the golden light's and the void nexus's marks on an enemy still pay.
    bool isCastGolden = false;
    bool isActiveVoidNexus = false;
    /// Before a bullet's damage is dealt.
    Signal<EnemyCtrl&> OnBulletHit;
};

}  // namespace redoubt
