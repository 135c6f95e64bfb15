#pragma once

#include <initializer_list>
#include <vector>

#include "engine/world/Renderer.h"

namespace redoubt {

/// A line through points, for beams and lightning: `<line points="0 0 4 0" width="0.08" glow="0.6"/>`.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    /// Makes it a line between two points of the world, wherever its node goes.
    void Connect(Vec2 from, Vec2 to);
    /// Makes it a line through points that move with its node.
    void SetPoints(std::initializer_list<Vec2> points);

    float width;

private:
    float Reach() const override { return kUnbounded; }
    void Paint(WorldPass& pass) override;

    /// Lays `ribbon_` along the points, with the kinks of this moment.
    void Trace();
    void Stroke(Painter& painter, float across, Color ink, float softness);

    std::vector<Vec2> points_;
    bool inWorld_ = false;
    float glow_;
    Color glowColor_;
    float jitter_;
    std::uint64_t seed_;
    std::vector<RibbonPoint> ribbon_;
};

}  // namespace redoubt
