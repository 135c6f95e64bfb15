/*
 * Notes the node's place at each paint and draws a ribbon through points sampled back along that
 * path. Enabling clears the path, so no streak leads from where the node was before.
 */
#include "engine/world/TrailRenderer.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr std::size_t kPoints = 8;
constexpr float kSoftness = 0.6f;

}  // namespace

REGISTER_ELEMENT("trail", TrailRenderer);

TrailRenderer::TrailRenderer()
    : Renderer(Blend::add),
      seconds_(Settings().Float("seconds", 0.2f)),
      width_(Settings().Float("width", 0.2f)) {}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::Paint(WorldPass& pass) {
    // Must come before `At`, which needs a sighting.
    path_.Note(Time::Now(), pass.nodeToWorld.origin, seconds_);

    std::array<RibbonPoint, kPoints> points;
    std::size_t count = 0;
    for (std::size_t i = 0; i < kPoints; ++i) {
        // Runs from 0 at the node to 1 at the tail, where width and opacity reach 0.
        const float age = static_cast<float>(i) / (kPoints - 1);
        const Vec2 point = path_.At(Time::Now() - age * seconds_);
        // A node at rest gives one point instead of eight equal ones.
        if (count > 0 && point == points[count - 1].position) continue;
        points[count++] = {point, width_ * (1 - age * age), color.Faded((1 - age) * pass.opacity)};
    }
    pass.UseWorldSpace();
    pass.painter.Ribbon({points.data(), count}, kSoftness);
}

}  // namespace redoubt
