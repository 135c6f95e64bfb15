/*
 * Moves nodes in two ways: Steer advances a flyer by one frame each time it is called, while
 * FlyOut and Lob hand back a tween for the whole trip. The tower's place and range are read when a
 * call is made, so a tween keeps the edge that it started with.
 */
#include "battle/components/Flight.h"

#include "battle/tower/TowerCtrl.h"
#include "engine/time/Time.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

constexpr float kFlyOutAngle = 135;
constexpr float kFlyOutTime = 0.7f;
constexpr float kLobTimePerUnit = 0.5f;

}  // namespace

void Flight::Steer(Node& flyer, Vec2 target, float moveSpeed, float rotateSpeed) {
    flyer.position += Direction(flyer.rotation) * (moveSpeed * Time::Delta());
    // The remainder picks the shorter way round, from -180 to 180. From a rotation of 170 to an
    // angle of -170 the plain difference is -340, which becomes a turn of 20.
    const float turn = std::remainder(AngleOf(target - flyer.position) - flyer.rotation, 360.0f);
    // The clamp keeps a long frame from turning past the target.
    flyer.rotation = std::remainder(flyer.rotation + turn * Clamp01(rotateSpeed * Time::Delta()), 360.0f);
}

Tween Flight::FlyOut(Node& flyer, EasingType ease) {
    const TowerCtrl& tower = *TowerCtrl::instance();
    flyer.position = tower.Position();
    flyer.rotation = kFlyOutAngle;
    const Vec2 edge = tower.Position() + Direction(kFlyOutAngle) * tower.towerData.attackRange();
    return Tween::Move(flyer, edge, kFlyOutTime).Ease(ease);
}

Tween Flight::Lob(Node& thrown, Vec2 target) {
    // The time grows with the distance: 4 units take 2 seconds.
    const float seconds = glm::distance(thrown.position, target) * kLobTimePerUnit;
    return Tween::Move(thrown, target, seconds).Ease(EasingType::OutQuint);
}

Vec2 Flight::PointBeyondRange(float margin) {
    const TowerCtrl& tower = *TowerCtrl::instance();
    return tower.Position() + Extensions::GetRandomPosition(tower.towerData.attackRange() + margin);
}

}  // namespace redoubt
