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
