#pragma once

#include "engine/world/Renderer.h"

namespace redoubt {

/// A health bar, which stays level however its node turns: `<bar size="1.2 0.14" color="gain"/>`.
class BarRenderer : public Renderer {
public:
    BarRenderer();

    /// From 0 to 1.
    float fillAmount;

private:
    float Reach() const override { return size_.x + glm::length(offset_); }
    void Paint(WorldPass& pass) override;

    Vec2 size_;
    /// From the node, along the world's axes.
    Vec2 offset_;
    Color track_;
    bool hideWhenFull_;
};

}  // namespace redoubt
