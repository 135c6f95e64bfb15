/*
 * Works out how a gold curve steepens with the level, and refuses authored cost curves that fall
 * too low.
 */
#include "rules/common/Prices.h"

#include <string>

#include "framework/helpers/Extensions.h"

namespace redoubt {

Vec3 SteppedPriceCurve(Vec3 curve, int level) {
    // The division drops the remainder, so the additions come in jumps. At level 60 x gains 0.5 *
    // 2 + 0.6 * 1 = 1.6, and below level 10 nothing changes.
    const auto every = [level](int levels) { return static_cast<float>(level / levels); };
    return {curve.x + 0.5f * every(30) + 0.6f * every(50), curve.y + 0.4f * every(10) + 0.5f * every(30),
            curve.z + 0.3f * every(10) + 0.6f * every(25)};
}

Vec3 ReadCostCurve(const Table& curve, int maxLevel) {
    const Vec3 costs = curve.Vector3();
    // Every level is tried because a curve can dip between its ends. With a `maxLevel` of 0
    // nothing is checked.
    for (int level = 1; level <= maxLevel; ++level) {
        if (Extensions::QuadraticEquation(costs, level) < 1) {
            curve.Fail("is below 1 at level " + std::to_string(level));
        }
    }
    return costs;
}

}  // namespace redoubt
