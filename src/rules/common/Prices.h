#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Table.h"

namespace redoubt {

/// Cuts a price toward zero. One that is too large either way, or no number at all, is the largest there is:
/// an overflow must never pay the player.
template <std::integral Integer = int>
Integer ToPrice(float amount) {
    const bool fits =
        std::isfinite(amount) && amount > static_cast<float>(std::numeric_limits<Integer>::min());
    return fits ? ToInt<Integer>(amount) : std::numeric_limits<Integer>::max();
}

/// A gold price curve as it stands at a level: it steepens every 10, 25, 30 and 50 levels.
Vec3 SteppedPriceCurve(Vec3 curve, int level);

/// Reads a curve of prices or times, which must be at least 1 at every level up to `maxLevel`.
Vec3 ReadCostCurve(const Table& curve, int maxLevel);

}  // namespace redoubt
