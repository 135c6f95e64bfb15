/*
 * Moves a bullet each frame and returns it to its pool when its flight is over.
 */
#include "battle/bullets/BulletMovement.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr float kLongestFlight = 40;

}  // namespace

REGISTER_COMPONENT(BulletMovement);

void BulletMovement::OnUpdate() {
    node.position += directionMove * (Time::Delta() * speedMove());
    // A bullet without a direction would never reach the distance limit.
    const bool goesNowhere = directionMove == Vec2{0, 0};
    if (goesNowhere || glm::distance(node.position, _originalPos) >= kLongestFlight) _objPool.ReturnPool();
}

}  // namespace redoubt
