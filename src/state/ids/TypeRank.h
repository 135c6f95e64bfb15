#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The arena's ranks, from the lowest. Both names and numbers are stored.
NAMED_ENUM(TypeRank, Recruit, Private, Sergeant, Captain, Major, General);

}  // namespace redoubt
