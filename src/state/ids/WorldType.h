#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The worlds. A member's number is the world index of the store.
NAMED_ENUM(WorldType, WORLD1, WORLD2, WORLD3, WORLD4, WORLD5, WORLD6, WORLD7, WORLD8, WORLD9, WORLD10,
           WORLD11, WORLD12, WORLD13);

}  // namespace redoubt
