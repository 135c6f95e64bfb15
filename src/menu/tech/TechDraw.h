#pragma once

#include "state/lists/ItemTechSystemData.h"

namespace redoubt {

/// The luck of buying modules.
namespace TechDraw {

/// Rolls one module, moves the pity and serial counters on, and adds the module to the inventory.
ItemTechSystemData Roll();

}  // namespace TechDraw

}  // namespace redoubt
