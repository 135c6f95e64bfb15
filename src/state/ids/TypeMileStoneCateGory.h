#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The two tracks of the milestones pass. The numbers are stored.
NAMED_ENUM(TypeMileStoneCateGory, STANDARD, PREMIUM);

}  // namespace redoubt
