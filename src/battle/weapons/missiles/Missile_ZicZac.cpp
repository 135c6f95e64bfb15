#include "battle/weapons/missiles/Missile_ZicZac.h"

#include "battle/components/Flight.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr float speedMove = 10;
/// Of the weave, in radians a second.
constexpr float speedRotate = 5;
/// The widest step to the side.
constexpr float range = 0.1f;
constexpr float kArrival = 0.1f;
constexpr float kPatrolMargin = 1;

}  // namespace

REGISTER_COMPONENT(Missile_ZicZac);

void Missile_ZicZac::OnUpdate() {
    // The step to the side doesn't scale with time, and would go on through a pause.
    if (Time::Delta() == 0) return;
    if (LengthSquared(target - node.position) <= kArrival * kArrival) OnReachTarget();

    const Vec2 ahead = direction();
    const Vec2 aside = Vec2{-ahead.y, ahead.x} * (range * std::sin(t));
    node.position += aside + ahead * (Time::Delta() * speedMove);
    node.rotation = AngleOf(aside + direction());
    t += Time::Delta() * speedRotate;
}

void Missile_ZicZac::OnReachTarget() {
    target = Flight::PointBeyondRange(kPatrolMargin);
}

}  // namespace redoubt
