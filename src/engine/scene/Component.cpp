/*
 * Binds a component to the node named by the innermost Node::Construction, and ties its routines
 * to its own lifetime.
 */
#include "engine/scene/Component.h"

#include "engine/core/AppState.h"
#include "engine/scene/RoutineScheduler.h"

namespace redoubt {

Component::Component() : node(Node::Construction::Current().node) {}

Component::~Component() {
    StopRoutines();
}

const Attributes& Component::Settings() {
    return Node::Construction::Current().settings;
}

RoutineHandle Component::Run(Routine routine) {
    // The empty handle reports that nothing is running, and the routine is destroyed unrun.
    if (!node.IsActiveInTree()) return {};
    return AppState<RoutineScheduler>().Start(*this, std::move(routine));
}

}  // namespace redoubt
