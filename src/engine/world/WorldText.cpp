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
      edge_(Settings().Colour("edge", Color{0, 0, 0, 0.7f})),
      pivot_(Settings().Float("pivot", 0.5f)) {}

void WorldText::Paint(WorldPass& pass) {
    pass.UseLevelSpace();
    pass.painter.SetSnapping(true);
    const Vec2 start{-font_.Width(text_) * pivot_, font_.CapHeight() / 2};

    // Whole pixels, so that the edge keeps its place around text that is moved onto them.
    const float pixel = 1 / glm::length(pass.worldToPixels.Vector(pass.nodeToWorld.x));
    const float reach = std::max(1.0f, std::round(font_.size * kEdgeWidth / pixel)) * pixel;
    // The copies overlap, so they have to fade faster than the text to go with it.
    const Color edge = edge_.Faded(pass.opacity * pass.opacity * color.a);
    for (const Vec2 way : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        pass.painter.Text(text_, start + way * reach, font_, edge);
    }
    pass.painter.Text(text_, start, font_, color.Faded(pass.opacity));
}

}  // namespace redoubt
