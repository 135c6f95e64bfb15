#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// What the player pays and is paid with.
NAMED_ENUM(CurrencyType, GOLD, GEM, POWER_STONE, BADGES, ARMOR_SPHERE, POWER_SPHERE, ENGINE_SPHERE,
           CRYOGENIC_SPHERE);

}  // namespace redoubt
