#pragma once

namespace redoubt {

/// What drawing a frame asked of the renderer.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
    /// Textures made to hold layers, and the pixels that all the layers' textures hold.
    int layerTextures = 0;
    int layerPixels = 0;
};

}  // namespace redoubt
