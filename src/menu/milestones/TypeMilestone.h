#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// What a milestone can give. `AREA` is the arena.
NAMED_ENUM(TypeMilestone, POWER_STONE, GOLD, GEM, DAILY_GIFT, ACHIEVEMENT, LABS, CARDS, FLIP_IMAGE,
           LUCKY_DRAW, RANKING, WORLD_2, AVATAR_QUANTUM_CANNON, WORLD_3, AVATAR_PHOTON_BLASTER, WORLD_4,
           AVATAR_CYBERNOVA, AREA, UNLOCK_UPGRADER_INFOR, UNLOCK_LAB_INFOR, UNLOCK_ULTIMATE_WEAPON, WORLD_5,
           WORLD_6, WORLD_7, WORLD_8, WORLD_9, WORLD_10, WORLD_11, WORLD_12);

}  // namespace redoubt
