#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// A card's rarity.
NAMED_ENUM(TypeCard, COMMON, RARE, EPIC, DIVINE);

}  // namespace redoubt
