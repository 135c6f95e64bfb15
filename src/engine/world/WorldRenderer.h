#pragma once

#include "engine/graphics/Painter.h"

namespace redoubt {

/// Draws the world as the main camera sees it.
class WorldRenderer {
public:
    /// Draws every enabled renderer that is in view, by order; nothing when there is no camera. Leaves the
    /// painter with no transform and no clip.
    static void Draw(Painter& painter, const Rect& viewPixels);
};

}  // namespace redoubt
