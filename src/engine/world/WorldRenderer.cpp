#include "engine/world/WorldRenderer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"

namespace redoubt {
namespace {

constexpr int kMostParticles = 1200;

struct Visible {
    std::pair<int, std::uint64_t> depth;
    Renderer* renderer;
    Affine nodeToWorld;
    float opacity;
};

/// Kept from frame to frame for its memory.
struct DrawList {
    std::vector<Visible> items;
};

float OpacityInTree(const Node& node) {
    return node.opacity * (node.Parent() ? OpacityInTree(*node.Parent()) : 1);
}

Affine WorldToPixels(const Camera& camera, const Rect& viewPixels) {
    const float scale = viewPixels.size.y / (2 * camera.orthographicSize);
    return Affine::From(viewPixels.Centre(), 0, {scale, -scale}) *
           Affine{.origin = -camera.node.WorldPosition()};
}

}  // namespace

void WorldRenderer::Draw(Painter& painter, const Rect& viewPixels) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Animator::PoseForDrawing();
    WorldPass pass{painter, viewPixels, WorldToPixels(*camera, viewPixels), kMostParticles};
    const Rect view = Rect::Around(camera->node.WorldPosition(), viewPixels.size / pass.worldToPixels.x.x);

    std::vector<Visible>& visible = AppState<DrawList>().items;
    visible.clear();
    for (const auto* entry : RosterEntry<Renderer>::All()) {
        Renderer& renderer = entry->member;
        const float opacity = OpacityInTree(renderer.node);
        const Affine place = renderer.node.WorldTransform();
        const float reach =
            renderer.Reach() * std::sqrt(std::max(LengthSquared(place.x), LengthSquared(place.y)));
        if (opacity <= 0 || !view.Overlaps(Rect::Around(place.origin, Vec2{2 * reach}))) continue;
        visible.push_back({{renderer.order, renderer.arrival_}, &renderer, place, opacity});
    }
    std::ranges::sort(visible, {}, &Visible::depth);

    painter.SetClip(viewPixels);
    for (const Visible& item : visible) {
        painter.SetBlend(item.renderer->blend);
        painter.SetSnapping(false);
        pass.nodeToWorld = item.nodeToWorld;
        pass.opacity = item.opacity;
        item.renderer->Paint(pass);
    }
    painter.SetBlend(Blend::normal);
    painter.SetSnapping(true);
    painter.SetTransform({});
    painter.SetClip(std::nullopt);
}

}  // namespace redoubt
