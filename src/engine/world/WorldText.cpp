/*
 * Draws a line of text that stays level however its node is turned, each piece with its edge first
 * and its face on top. `SetText` parses markup once, and `Width` and `Paint` then work from the
 * pieces. Without markup the pieces stay unused and the plain text is measured and drawn.
 */
#include "engine/world/WorldText.h"

#include <algorithm>
#include <limits>

#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

/// In ems.
constexpr float kEdgeWidth = 0.055f;

}  // namespace

REGISTER_ELEMENT("text", WorldText);

WorldText::WorldText()
    : font_{Settings().Enum<FontWeight>("weight", FontWeight::heavy), Settings().Float("size", 0.45f)},
      readsMarkup_(Settings().Bool("markup", false)),
      edge_(Settings().Colour("edge", Color{0, 0, 0, 0.9f})),
      pivot_(Settings().Float("pivot", 0.5f)) {}

void WorldText::SetText(std::string_view text) {
    text_ = text;
    if (readsMarkup_) pieces_ = RichText(text_, font_, true);
}

float WorldText::Width() const {
    if (!readsMarkup_) return font_.Width(text_);
    // With no limit on the width, the first line holds the whole text.
    const std::vector<RichText::Line> lines = pieces_.Break(std::numeric_limits<float>::infinity());
    return lines.empty() ? 0 : lines.front().width;
}

Vec2 WorldText::Size() const {
    // An em of height covers the capitals and the edge.
    return {Width() + 2 * kEdgeWidth * font_.size, font_.size};
}

Rect WorldText::Box() const {
    Vec2 scaleAbove;
    const Vec2 at = node.WorldPosition(scaleAbove);
    // `Size` is in the node's own units, so both the scale above the node and its own are applied.
    const Vec2 size = Size() * scaleAbove * node.scale;
    return {at - Vec2{size.x * pivot_, size.y / 2}, size};
}

void WorldText::Paint(WorldPass& pass) {
    pass.UseLevelSpace();
    pass.painter.SetSnapping(true);
    const float pixels = glm::length(pass.worldToPixels.Vector(pass.nodeToWorld.x));
    // The edge is a whole number of pixels and at least one: size 0.45 at 100 pixels a unit gives
    // 2.475, so 2.
    const float reach = std::max(1.0f, std::round(font_.size * kEdgeWidth * pixels));
    // Under text that fades, the edge would show through: it fades faster.
    const Color edge = edge_.Faded(pass.opacity * pass.opacity * color.a);
    const Color face = color.Faded(pass.opacity);
    const auto paintWords = [&](std::string_view words, const Font& font, float left) {
        // Here y runs down, so this lowers the words by half a capital's height to centre the
        // capitals on the node.
        const Vec2 start{left, font.CapHeight() / 2};
        pass.painter.TextEdge(words, start, font, reach, edge);
        pass.painter.Text(words, start, font, face);
    };

    const float left = -Width() * pivot_;
    if (!readsMarkup_) return paintWords(text_, font_, left);
    Vec2 pen{left, 0};
    for (const RichText::Piece& piece : pieces_.Pieces()) {
        // The first piece skips its space, so that the line begins exactly at the left.
        if (&piece != &pieces_.Pieces().front()) pen.x += piece.spaceBefore;
        if (piece.picture) {
            const Rect box{pen - Vec2{0, piece.width / 2}, {piece.width, piece.width}};
            // The edge is in pixels and the box in node units, hence the division; it is doubled
            // to grow both sides.
            pass.painter.DrawSilhouette(piece.picture,
                                        Rect::Around(box.Centre(), box.size + 2 * reach / pixels), edge);
            pass.painter.Draw(piece.picture, box, face);
        } else {
            paintWords(piece.text, piece.font, pen.x);
        }
        pen.x += piece.width;
    }
}

}  // namespace redoubt
