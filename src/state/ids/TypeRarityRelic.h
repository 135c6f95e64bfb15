#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// How rare a relic is. The numbers are stored.
NAMED_ENUM(TypeRarityRelic, Rare, Epic);

}  // namespace redoubt
