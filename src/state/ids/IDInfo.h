#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The profile's statistics. The names are part of stored keys.
NAMED_ENUM(IDInfo, StartDate, HighestPlayCount, WorldUnlocked, BattleTime, HighestBattleGoldEarned,
           TotalCoinsEarned, TotalGoldEarned, TotalGemsEarned, NumberofMonstersDefeated,
           NumberofBossesDefeated, NumberofUpgradesMade, NumberofDailyGiftsReceived,
           NumberofEventsParticipated, NumberofCardsReceived);

}  // namespace redoubt
