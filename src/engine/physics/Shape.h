#pragma once

#include "engine/core/Math.h"

namespace redoubt {

/// The ground that a circle covers as it moves along `axis`, its radius changing to `endRadius` on the way.
/// Without an axis it is just the circle.
struct Shape {
    Vec2 centre{0, 0};
    float radius = 0;
    Vec2 axis{0, 0};
    float endRadius = 0;

    bool IsCircle() const { return axis == Vec2{0, 0}; }

    bool CircleTouches(const Vec2 other, float otherRadius) const {
        const float reach = radius + otherRadius;
        return LengthSquared(other - centre) <= reach * reach;
    }

    bool SweepTouches(const Vec2 other, float otherRadius) const {
        const float along = Clamp01(glm::dot(other - centre, axis) / LengthSquared(axis));
        const Shape nearest{centre + axis * along, Lerp(radius, endRadius, along)};
        return nearest.CircleTouches(other, otherRadius);
    }
};

}  // namespace redoubt
