/*
 * Turns the angle at which the arrow rests into a multiplier, by comparing it with the angles of
 * the zone markers around the same pivot.
 */
#include "battle/ui/popups/RewardDial.h"

#include <cmath>

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Widget.h"

namespace redoubt {
namespace {

/// What is left of the dial beyond the last marker.
constexpr float kLastMultiply = 1.4f;

// Without its sign, an angle grows from 0 at the right end to a half turn at the left.
float AngleFromRight(Vec2 direction) {
    return std::abs(AngleOf(direction));
}

}  // namespace

REGISTER_COMPONENT(RewardDial);

// The order must follow the markers from right to left, because the first marker at or beyond the
// arrow decides. With markers at 40 and 80 degrees, an arrow at 60 falls into the second zone.
RewardDial::RewardDial()
    : zones_{{Find("X4"), 4}, {Find("X2_5"), 2.5f}, {Find("X1"), 1}, {Find("X1_2"), 1.2f}} {}

float RewardDial::CalculateRewardMultiply() const {
    const float arrow = AngleFromRight(-Direction(arrowCenter.rotation));
    const Vec2 pivot = arrowCenter.widget->Centre();
    for (const Zone& zone : zones_) {
        if (arrow <= AngleFromRight(zone.marker.widget->Centre() - pivot)) return zone.multiply;
    }
    return kLastMultiply;
}

}  // namespace redoubt
