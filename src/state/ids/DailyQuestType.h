#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The kinds of daily quest. Both names and numbers are stored.
NAMED_ENUM(DailyQuestType, StartBattle, Upgrade, BuyCard, DestroyFastEnemies, SurviveWaves, DestroyBoss,
           WatchAds, ClaimFreeGems, DestroyShotEnemies, DestroyTankEnemies, DestroyNormalEnemies,
           CriticalHits, UpgradeInBattle, ChangeSkin, TotalWaves);

}  // namespace redoubt
