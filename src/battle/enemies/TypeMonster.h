/*
 * Names the kinds of enemy, in the words that the stat table uses.
 */
#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

NAMED_ENUM(TypeMonster, Normal, Fast, Tank, Ranged, Boss, Guarden, Crimson, Photon, Ripple);

}  // namespace redoubt
