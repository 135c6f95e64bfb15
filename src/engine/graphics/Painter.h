#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Picture.h"

namespace redoubt {

NAMED_ENUM(Blend, normal, add);

/// Draws smooth-edged shapes, pictures and text, batched. Coordinates have y pointing down and go through
/// the transform to the pixels of the target; angles are degrees, clockwise from the x axis.
class Painter {
public:
    void SetTransform(const Affine& toPixels);
    /// In pixels of the target; nothing lifts the clip.
    void SetClip(std::optional<Rect> pixels);
    void SetBlend(Blend blend);

    /// A rounded rectangle that shades from `top` to `bottom`. The radius is cut down to fit.
    void Fill(const Rect& rect, float radius, Color top, Color bottom);
    /// The edge of a rounded rectangle, drawn inside it.
    void Outline(const Rect& rect, float radius, float width, Color color);
    /// Part of a ring; an inner radius of 0 makes it a slice of a disc.
    void Arc(Vec2 centre, float innerRadius, float outerRadius, float from, float sweep, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// Stretches the picture over the rectangle.
    void Draw(const Picture& picture, const Rect& rect, Color tint);
    /// One line of UTF-8 text, starting at a point on its baseline.
    void Text(std::string_view text, Vec2 start, const Font& font, Color color);
};

}  // namespace redoubt
