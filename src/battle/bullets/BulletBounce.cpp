/*
 * Turns a bullet toward another enemy after a hit, which `BulletCollided` calls for through
 * `Bounce`.
 */
#include "battle/bullets/BulletBounce.h"

#include <algorithm>

#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"

namespace redoubt {
namespace {

constexpr float kBaseBounceRange = 5;

}  // namespace

REGISTER_COMPONENT(BulletBounce);

void BulletBounce::Bounce() {
    const Vec2 here = node.WorldPosition();
    const float rangeBounce = Stats::Workshop(UpgraderID::bounce_shot_range) + kBaseBounceRange;
    const std::vector<Collider*> near = Physics::OverlapCircle(here, rangeBounce, enemiesLayer);
    // With no enemy in range there is nowhere to go, so the flight ends here.
    if (near.empty()) return objDestroy->Destroy(nullptr);

    // Takes the first enemy in the list that this flight has not hit. If all were hit, it heads
    // for the first one, which `HasHit` keeps from being hurt twice.
    const auto unhit = std::ranges::find_if(near, [this](const Collider* enemy) { return !HasHit(*enemy); });
    const Collider& next = unhit != near.end() ? **unhit : *near.front();
    ++countBounce;
    objMove.SetDirectionMove(next.node.WorldPosition() - here);
}

}  // namespace redoubt
