#pragma once

#include "engine/scene/Routine.h"
#include "rules/lab/Subject_SO.h"

namespace redoubt {

/// The research that runs in one slot. Its finish time is in the store.
struct SlotUpgrade {
    const Subject_SO* Subject = nullptr;
    /// The routine that watches the clock for it.
    RoutineHandle check{};
};

}  // namespace redoubt
