#pragma once

#include <algorithm>
#include <span>

#include "engine/core/Math.h"

namespace redoubt {

/// Takes each enemy one step straight toward the tower.
struct EnemyMoveJob {
    /// No step ends nearer to the tower than this, however fast the enemy is.
    static constexpr float stopDistance = 1;

    static bool HasArrived(Vec2 position, Vec2 tower) {
        constexpr float kRounding = 1e-4f;
        return LengthSquared(tower - position) < stopDistance * stopDistance + kRounding;
    }

    void Execute(std::size_t index) const {
        const Vec2 toTower = tower - positions[index];
        const float distance = glm::length(toTower);
        const float step = std::min(speeds[index] * deltaTime, distance - stopDistance);
        if (step > 0) positions[index] += toTower * (step / distance);
    }

    std::span<Vec2> positions;
    std::span<const float> speeds;
    Vec2 tower;
    float deltaTime;
};

}  // namespace redoubt
