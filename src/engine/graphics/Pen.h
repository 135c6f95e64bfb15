#pragma once

#include <algorithm>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Painter.h"

namespace redoubt {

/// What turns a painter's coordinates and colours into those of vertices.
struct Pen {
    Affine toPixels;
    /// How many pixels one unit covers along each axis.
    Vec2 scale{1, 1};
    Blend blend = Blend::normal;

    float MeanScale() const { return (scale.x + scale.y) / 2; }
    /// Whether anything of that colour would show.
    bool Shows(Color color) const { return color.a > 0.002f && scale.x > 1e-4f && scale.y > 1e-4f; }
    /// Whether that colour hides what is behind it.
    bool Covers(Color color) const { return color.a >= 1 && blend == Blend::normal; }

    Pixel Ink(Color color) const {
        const float alpha = Clamp01(color.a) * 255;
        const auto level = [alpha](float share) {
            return ToInt<std::uint8_t>(Clamp01(share) * alpha + 0.5f);
        };
        return {level(color.r), level(color.g), level(color.b), level(blend == Blend::add ? 0 : 1)};
    }
};

}  // namespace redoubt
