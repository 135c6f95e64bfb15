#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// How a workshop cluster or a lab subject is obtained.
NAMED_ENUM(BuyingType, GOLD = 1, BY_LEVEL_UPGRADE = 2, REWARD = 4, NoBuy = 8);

}  // namespace redoubt
