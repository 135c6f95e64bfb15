/*
 * Resolves the chosen piece on each call: with three children, index 7 gives the last.
 */
#include "framework/authoring/MapDrawer.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"

namespace redoubt::mapdrawer {

REGISTER_COMPONENT(DrawerElement);
REGISTER_COMPONENT(MapDrawer);

Node* MapDrawer::source() const {
    const auto& sources = node.Children();
    // Must precede the clamp, whose upper bound would be -1 without children.
    if (sources.empty()) return nullptr;
    return sources[std::clamp(sourceIndex, 0, static_cast<int>(sources.size()) - 1)].get();
}

float MapDrawer::size() const {
    return source() ? source()->As<DrawerElement>().size : 0;
}

}  // namespace redoubt::mapdrawer
