#pragma once

namespace redoubt {

/// What drawing a frame asked of the renderer.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace redoubt
