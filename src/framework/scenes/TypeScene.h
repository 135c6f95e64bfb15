#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The scenes after the loading scene. A member's name is that of its layout in "scenes/".
NAMED_ENUM(TypeScene, GameMenu, GamePlay, Arena);

}  // namespace redoubt
