/*
 * Evaluates a stat's value and cost curves at any level asked for, without a check against
 * `levelMax`.
 */
#include "rules/common/UpgradableStat.h"

#include "framework/helpers/Extensions.h"
#include "rules/common/Prices.h"

namespace redoubt {

float UpgradableStat::At(int level) const {
    const float value = Extensions::QuadraticEquation(curves.value, level);
    // A whole stat is still returned as a float, so that both kinds fit in one list.
    return definition.kind == Kind::Whole ? static_cast<float>(ToInt(value)) : value;
}

int UpgradableStat::CostAt(int level) const {
    return ToPrice(Extensions::QuadraticEquation(curves.cost, level));
}

}  // namespace redoubt
