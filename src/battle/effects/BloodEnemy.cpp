/*
 * Gives the stain a random rotation each time it is enabled, so that copies look different, and
 * returns it to the pool after its time.
 */
#include "battle/effects/BloodEnemy.h"

#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float kStainTime = 1.5f;

}  // namespace

REGISTER_COMPONENT(BloodEnemy);

Routine BloodEnemy::Dry() {
    node.rotation = Random::Looks().Range(0.0f, 360.0f);
    co_await RealSeconds(kStainTime);
    pool.ReturnPool();
}

}  // namespace redoubt
