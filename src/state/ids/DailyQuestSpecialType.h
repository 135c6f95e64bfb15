#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The special kinds of daily quest, which are never drawn. Both names and numbers are stored.
NAMED_ENUM(DailyQuestSpecialType, DestroyEnemiesHighlight, DestroySlowedEnemies, DestroyWithTomahawk,
           DestroyGoldenSanctuary, BounceShotEnemies, DestroyWithShockwaves, DestroyWithSatellites,
           DestroyWithBombs, KnockbackEnemies);

}  // namespace redoubt
