#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The kinds of event mission. The names are part of stored keys.
NAMED_ENUM(MissionChallengeType, LoginDays, PlayArenaTimes, WatchVideoTimes, UpgradeLabTotalDays,
           ClaimFreeGemTimes, NoDamageAfterWave, BuyCards, PlayWaveWithoutCard, CompleteDailyMissions,
           UpgradeWorkshop, DealCriticalDamageEnemies, ReachWaveAnyWorld, KillFastEnemies, KillBosses,
           KillBossesOutOfRange, KillNormalEnemies, KillTankEnemies, KillRangeEnemies, KillWithTomahawk,
           KillWithShockwave, KillInHighlight, EnemiesInVoidNexus, KillDuringGoldenSanctuary, KillWithMine,
           KillWithSatellite, SkipWaves, PlayForHours);

}  // namespace redoubt
