#pragma once

#include <functional>
#include <glm/common.hpp>

#include "engine/graphics/Display.h"
#include "support/EngineTest.h"

namespace redoubt {

/// An engine with a small offscreen display, whose pixels a test can read.
class DrawingTest : public EngineTest {
protected:
    static constexpr int kSide = 200;

    /// Draws one frame over black.
    Bitmap Frame(const std::function<void(Painter&)>& draw) {
        draw(display.BeginFrame({0, 0, 0, 1}));
        Bitmap frame = display.Capture();
        display.Present();
        return frame;
    }

    /// The smallest rectangle around all that is not black; empty when everything is.
    static Rect InkedArea(const Bitmap& frame) {
        Vec2 min{kSide}, max{0};
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Pixel pixel = frame.At(x, y);
                if (pixel.r + pixel.g + pixel.b < 24) continue;
                min = glm::min(min, Vec2{x, y});
                max = glm::max(max, Vec2{x + 1, y + 1});
            }
        }
        return max.x > 0 ? Rect{min, max - min} : Rect{};
    }

    Display display{{.title = "test", .size = {kSide, kSide}, .offscreen = true}};
};

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << "is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

}  // namespace redoubt
