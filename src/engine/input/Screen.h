#pragma once

#include "engine/core/Math.h"

namespace redoubt {

/// How the canvas lies in the window. The canvas is always 1080 wide and at least 1920 high: a taller window
/// makes it taller, and a wider one leaves bars at its sides.
///
/// A band across the top of the window may be kept for what must hide nothing, such as a notice. The canvas
/// then lies under the band as it would in a window that much shorter, and is never less than 1920 high: the
/// band and the canvas together are fitted to the window. The band lies at negative heights of the canvas.
class Screen {
public:
    static constexpr Vec2 kSmallestCanvas{1080, 1920};

    static void SetPixelSize(Vec2 pixels);
    static Vec2 PixelSize();
    /// The band's height, in the canvas's units; 0 for none.
    static void SetTopBand(float height);
    static float TopBand();

    static Vec2 CanvasSize();
    /// The pixels that the canvas covers, under the band.
    static Rect Viewport();
    /// The pixels that the band and the canvas cover together.
    static Rect ViewportWithBand();
    static Affine CanvasToPixels();
};

}  // namespace redoubt
