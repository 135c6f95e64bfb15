#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The profile's portraits. Both names and numbers are stored.
NAMED_ENUM(TypeAvatar, AVATAR_NORMAL, AVATAR_QUANTUM_CANNON, AVATAR_PHOTON_BLASTER, AVATAR_CYBERNOVA,
           AVATAR_PLASMA_BARRAGER);

}  // namespace redoubt
