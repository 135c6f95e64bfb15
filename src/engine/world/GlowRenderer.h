#pragma once

#include "engine/world/Renderer.h"

namespace redoubt {

/// A soft disc of light, cheaper than a picture of one: `<glow radius="2" color="teal/40"/>`.
class GlowRenderer : public Renderer {
public:
    GlowRenderer();

    float radius;

private:
    float Reach() const override { return radius; }
    void Paint(WorldPass& pass) override;
};

}  // namespace redoubt
