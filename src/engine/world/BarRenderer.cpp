/*
 * Draws a track and, over it, a fill that grows from the left edge.
 */
#include "engine/world/BarRenderer.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_ELEMENT("bar", BarRenderer);

BarRenderer::BarRenderer()
    : fillAmount(Settings().Float("fillAmount", 1)),
      size_(Settings().Vector("size")),
      offset_(Settings().Vector("offset", Vec2{0, 0})),
      track_(Settings().Colour("track", Color{0, 0, 0, 0.6f})),
      hideWhenFull_(Settings().Bool("hideWhenFull", false)) {}

void BarRenderer::Paint(WorldPass& pass) {
    if (hideWhenFull_ && fillAmount >= 1) return;
    pass.UseLevelSpace();

    // The world's y runs up but this space's runs down, hence the sign.
    Rect rect = Rect::Around({offset_.x, -offset_.y}, size_);
    pass.painter.Fill(rect, size_.y, track_.Faded(pass.opacity), track_.Faded(pass.opacity));
    if (!(fillAmount > 0)) return;
    // The fill is at least as long as it is high: at size 1.2 by 0.14, an amount of 0.05 draws
    // 0.14, not 0.06.
    rect.size.x = std::max(size_.x * Clamp01(fillAmount), size_.y);
    pass.painter.Fill(rect, size_.y, color.Faded(pass.opacity), color.Faded(pass.opacity));
}

}  // namespace redoubt
