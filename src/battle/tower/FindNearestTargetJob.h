#pragma once

#include <span>

#include "engine/core/Math.h"

namespace redoubt {

/// Measures how far each enemy is from the tower.
struct FindNearestTargetJob {
    void Execute(std::size_t index) const { distances[index] = glm::distance(enemyPositions[index], origin); }

    std::span<const Vec2> enemyPositions;
    Vec2 origin;
    std::span<float> distances;
};

}  // namespace redoubt
