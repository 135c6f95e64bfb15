#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The theme songs. Both names and numbers are stored.
NAMED_ENUM(TypeSong, Default, DefaultMusic, IntheEnd, Movement, Nothing, None);

}  // namespace redoubt
