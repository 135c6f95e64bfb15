#pragma once

#include "engine/world/Renderer.h"

namespace redoubt {

/// A circle that is sharp at any size: `<ring radius="3" width="0.04" dashes="48" fill="teal/8"/>`.
class RingRenderer : public Renderer {
public:
    RingRenderer();

    float radius;
    /// Of the line, in metres whatever the node's scale; 0 for no line.
    float width;
    /// The colour inside.
    Color fill;

private:
    float Reach() const override { return radius + width; }
    void Paint(WorldPass& pass) override;

    int dashes_;
};

}  // namespace redoubt
