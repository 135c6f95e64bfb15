/*
 * Gives out an enemy's speed and takes in the position that its step led to. StepTo also lets a
 * halted enemy walk again and turns it when its heading to the tower has changed.
 */
#include "battle/enemies/EnemyMovement.h"

#include "battle/tower/TowerCtrl.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float kStunnedSpeed = 0.1f;
/// The cosine of a turn too small to see.
constexpr float kSameHeading = 0.9999f;

}  // namespace

REGISTER_COMPONENT(EnemyMovement);

float EnemyMovement::Pace() const {
    if (isNoMove) return 0;
    // A stun replaces the speed instead of scaling it, so slows don't count meanwhile. Without
    // one, a slow of 30 percent leaves 0.7 of speedMove().
    return _takeEffect.isStun() ? kStunnedSpeed : speedMove() * (1 - _takeEffect.slowPower() / 100);
}

void EnemyMovement::StepTo(Vec2 position, Vec2 tower, float towerRange) {
    node.position = position;
    const Vec2 toTower = tower - position;
    const float distance = glm::length(toTower);
    if (distance > towerRange) isNoMove = false;
    // With directionMove of unit length, the dot product is the distance times the cosine of the
    // turn, so turns below about 0.8 degrees are left alone.
    if (glm::dot(toTower, directionMove) < distance * kSameHeading) SetDirectionMove(toTower);
}

Vec2 EnemyMovement::CalculatorDirection() const {
    return TowerCtrl::instance()->Position() - node.position;
}

void EnemyMovement::OnEnable() {
    isNoMove = false;
    SetDirectionMove(CalculatorDirection());
}

}  // namespace redoubt
