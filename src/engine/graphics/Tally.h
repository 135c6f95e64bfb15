#pragma once

#include <glm/common.hpp>
#include <limits>

#include "engine/core/Math.h"

namespace redoubt {

/// What some drawing covered: where, over how many pixels counting overlaps, and in how many triangles.
struct Tally {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    float area = 0;
    int triangles = 0;

    bool IsEmpty() const { return triangles == 0; }
    Rect Bounds() const { return IsEmpty() ? Rect{} : Rect{min, max - min}; }
    void Add(const Tally& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
        area += other.area;
        triangles += other.triangles;
    }
};

}  // namespace redoubt
