#pragma once

#include <cstdint>

#include "engine/core/Roster.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace redoubt {

/// What a renderer is given to draw itself with.
struct WorldPass {
    /// Makes the painter's coordinates the node's, but with y down, so that pictures and text stand upright.
    void UseUprightSpace() const { painter.SetTransform(worldToPixels * nodeToWorld * kFlip); }
    /// As `UseUprightSpace`, but level however the node is turned.
    void UseLevelSpace() const {
        const Vec2 scale{glm::length(nodeToWorld.x), -glm::length(nodeToWorld.y)};
        painter.SetTransform(worldToPixels * Affine::From(nodeToWorld.origin, 0, scale));
    }
    void UseNodeSpace() const { painter.SetTransform(worldToPixels * nodeToWorld); }
    void UseWorldSpace() const { painter.SetTransform(worldToPixels); }

    static constexpr Affine kFlip{.y = {0, -1}};

    Painter& painter;
    Rect viewPixels;
    Affine worldToPixels;
    /// How many more particles this frame may draw.
    int particlesLeft;
    Affine nodeToWorld{};
    /// Of the node and all above it.
    float opacity = 1;
};

/// Something that shows in the world. It does its work when it is drawn, and none in a step.
class Renderer : public Component {
public:
    explicit Renderer(Blend usualBlend = Blend::normal);

    /// Higher ones are drawn over lower ones; within one order, those enabled later are on top.
    int order;
    Color color;
    Blend blend;
    /// The share of the view's height, at its top, that it keeps out of: it fades out as it comes near, so
    /// that what floats up doesn't run under the screen's top bar.
    float topMargin;

protected:
    /// The reach of something that may be anywhere.
    static constexpr float kUnbounded = 1e9f;

    void OnEnable() override;
    void OnDisable() override { entry_.Leave(); }

private:
    friend class WorldRenderer;

    /// How far from its node it may draw, in the node's units.
    virtual float Reach() const = 0;
    virtual void Paint(WorldPass& pass) = 0;

    RosterEntry<Renderer> entry_{*this};
    std::uint64_t arrival_ = 0;
};

}  // namespace redoubt
