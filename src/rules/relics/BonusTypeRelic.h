#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The kinds of bonus that relics add to.
NAMED_ENUM(BonusTypeRelic, Coins, TowerDamage, TowerHealth, DefenseResistance, CritFactor, LabSpeed,
           DamagePerMeter, Health, Damage);

}  // namespace redoubt
