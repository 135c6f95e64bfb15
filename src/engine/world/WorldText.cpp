#include "engine/world/WorldText.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

/// In ems.
constexpr float kEdgeWidth = 0.055f;

}  // namespace

REGISTER_ELEMENT("text", WorldText);

WorldText::WorldText()
    : font_{Settings().Enum<FontWeight>("weight", FontWeight::heavy), Settings().Float("size", 0.45f)},
      edge_(Settings().Colour("edge", Color{0, 0, 0, 0.9f})),
      pivot_(Settings().Float("pivot", 0.5f)) {}

Vec2 WorldText::Size() const {
    // An em of height covers the capitals and the edge.
    return {font_.Width(text_) + 2 * kEdgeWidth * font_.size, font_.size};
}

Rect WorldText::Box() const {
    Vec2 scaleAbove;
    const Vec2 at = node.WorldPosition(scaleAbove);
    const Vec2 size = Size() * scaleAbove * node.scale;
    return {at - Vec2{size.x * pivot_, size.y / 2}, size};
}

void WorldText::Paint(WorldPass& pass) {
    pass.UseLevelSpace();
    pass.painter.SetSnapping(true);
    const Vec2 start{-font_.Width(text_) * pivot_, font_.CapHeight() / 2};

    const float pixels = glm::length(pass.worldToPixels.Vector(pass.nodeToWorld.x));
    const float reach = std::max(1.0f, std::round(font_.size * kEdgeWidth * pixels));
    // Under text that fades, the edge would show through: it fades faster.
    pass.painter.TextEdge(text_, start, font_, reach, edge_.Faded(pass.opacity * pass.opacity * color.a));
    pass.painter.Text(text_, start, font_, color.Faded(pass.opacity));
}

}  // namespace redoubt
