#pragma once

#include "engine/core/Math.h"

namespace redoubt {

/// How the canvas lies in the window. The canvas is always 1080 wide and at least 1920 high: a taller window
/// makes it taller, and a wider one leaves bars at its sides.
class Screen {
public:
    static constexpr Vec2 kSmallestCanvas{1080, 1920};

    static void SetPixelSize(Vec2 pixels);
    static Vec2 PixelSize();
    static Vec2 CanvasSize();
    /// The pixels that the canvas covers.
    static Rect Viewport();
    static Affine CanvasToPixels();
};

}  // namespace redoubt
