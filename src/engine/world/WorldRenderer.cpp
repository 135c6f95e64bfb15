/*
 * Gathers the renderers that can show, sorts them by depth and paints them one after another. A
 * single `WorldPass` goes through them all, with the transform and opacity replaced for each,
 * while its particle allowance runs down over the whole frame. Animators are posed before any
 * transform is read.
 */
#include "engine/world/WorldRenderer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"

namespace redoubt {
namespace {

constexpr int kMostParticles = 1200;
/// Of the view's height: how far below its top margin something fades back in.
constexpr float kTopFade = 0.04f;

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

// Opacities multiply up to the root: 0.5 under a parent of 0.5 shows at 0.25.
float OpacityInTree(const Node& node) {
    return node.opacity * (node.Parent() ? OpacityInTree(*node.Parent()) : 1);
}

/// How much of something at that place shows, given the margin it keeps from the top of the view.
float BelowTopMargin(Vec2 place, float margin, const WorldPass& pass) {
    if (margin <= 0) return 1;
    // The share of the view's height below its top. With a margin of 0.1, something is hidden at
    // 0.1, half shown at 0.12 and full from 0.14.
    const float down = ((pass.worldToPixels * place).y - pass.viewPixels.min.y) / pass.viewPixels.size.y;
    return Clamp01((down - margin) / kTopFade);
}

Affine WorldToPixels(const Camera& camera, const Rect& viewPixels) {
    // `orthographicSize` is half the view's height in the world: 1080 pixels at size 5 make 108 a
    // unit. The negative y scale turns the world's up into the pixels' down.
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
        const Affine place = renderer.node.WorldTransform();
        const float opacity =
            OpacityInTree(renderer.node) * BelowTopMargin(place.origin, renderer.topMargin, pass);
        // The longer axis counts, so that a node stretched one way isn't dropped while part of it
        // is in view.
        const float reach =
            renderer.Reach() * std::sqrt(std::max(LengthSquared(place.x), LengthSquared(place.y)));
        if (opacity <= 0 || !view.Overlaps(Rect::Around(place.origin, Vec2{2 * reach}))) continue;
        visible.push_back({{renderer.order, renderer.arrival_}, &renderer, place, opacity});
    }
    // Compares order first, then arrival. Arrival numbers don't repeat, so equal orders can't swap
    // from frame to frame.
    std::ranges::sort(visible, {}, &Visible::depth);

    painter.SetClip(viewPixels);
    for (const Visible& item : visible) {
        painter.SetBlend(item.renderer->blend);
        // Set anew for each, as a renderer may have turned it on for itself.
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
