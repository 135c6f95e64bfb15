/*
 * Draws a filled disc and then its outline, as one full circle or as evenly spaced dashes.
 */
#include "engine/world/RingRenderer.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

/// How much of a dash and its gap is dash.
constexpr float kDashShare = 0.55f;

}  // namespace

REGISTER_ELEMENT("ring", RingRenderer);

RingRenderer::RingRenderer()
    : radius(Settings().Float("radius", 1)),
      width(Settings().Float("width", 0.05f)),
      fill(Settings().Colour("fill", Color::Clear())),
      dashes_(Settings().Int("dashes", 0)) {}

void RingRenderer::Paint(WorldPass& pass) {
    pass.UseNodeSpace();
    pass.painter.Arc({0, 0}, 0, radius, 0, 360, fill.Faded(pass.opacity));

    // The painter is in node space, so the width is divided by the node's scale: 0.1 at scale 2
    // gives a half of 0.025.
    const float half = width / 2 / glm::length(pass.nodeToWorld.x);
    const auto stroke = [&](float from, float sweep) {
        pass.painter.Arc({0, 0}, radius - half, radius + half, from, sweep, color.Faded(pass.opacity));
    };
    if (dashes_ <= 0) return stroke(0, 360);
    // 48 dashes have a pitch of 7.5 degrees, of which 4.125 are drawn.
    const float pitch = 360 / static_cast<float>(dashes_);
    for (int i = 0; i < dashes_; ++i) stroke(pitch * static_cast<float>(i), pitch * kDashShare);
}

}  // namespace redoubt
