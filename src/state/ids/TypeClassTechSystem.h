#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The classes of tech module. The numbers are stored.
NAMED_ENUM(TypeClassTechSystem, CompositeArmor, HybridPower, Engine, Cryogenic);

}  // namespace redoubt
