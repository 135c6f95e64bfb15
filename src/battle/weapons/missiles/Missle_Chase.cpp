#include "battle/weapons/missiles/Missle_Chase.h"

#include "battle/components/Flight.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"

namespace redoubt {
namespace {

/// How near an enemy must be to be locked on to.
constexpr float radius = 1;
constexpr float kPatrolMargin = 0.5f;
// Between two looks, in real time.
constexpr float kShortestWait = 0.5f, kLongestWait = 1;

}  // namespace

REGISTER_COMPONENT(Missle_Chase);

void Missle_Chase::OnUpdate() {
    Flight::Steer(node, targetPos, moveSpeed, rotateSpeed);
}

Routine Missle_Chase::IE_SignTarget() {
    const float wait = Random::Range(kShortestWait, kLongestWait);
    for (;;) {
        const std::vector<Collider*> near = Physics::OverlapCircle(node.position, radius, layerTarget);
        targetPos = near.empty() ? Flight::PointBeyondRange(kPatrolMargin) : near.front()->node.position;
        co_await RealSeconds(wait);
    }
}

}  // namespace redoubt
