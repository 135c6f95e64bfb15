#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The tasks of a new player's first days. The names are part of stored keys.
NAMED_ENUM(BeginnerQuestID, PASS_5_WAVE, UPGRADE_DAMAGE_20, KILL_3_BOSS, KILL_100_CREEP, REMAIN_30M_LOGIN,
           UNLOCK_SATELLITES, UNLOCK_GOLD_BONUS, LOGIN_2_DAYS, UPGRADE_ATK_SPD_1_5, UPGRADE_HEALTH_TO_20,
           UNLOCK_1_MORE_SLOT_CARD, FIRST_DEPOSIT, PASS_WAVE_40);

}  // namespace redoubt
