/*
 * Runs a Photon's attack as one routine, started at the beginning of each life: a long charge,
 * then a beam that is kept stretched to the tower. Nothing restarts the routine, so it fires at
 * most once in a life.
 */
#include "battle/enemies/PhotonPower.h"

#include "battle/bullets/BulletCollidedEnemy.h"
#include "battle/enemies/EnemyMovement.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr float chargeTime = 20;
constexpr float kLaserTime = 1.5f;
constexpr float kLaserDamageFactor = 3;

}  // namespace

REGISTER_COMPONENT(PhotonPower);

Routine PhotonPower::ChargeAndFire() {
    for (float charged = 0; charged < chargeTime; charged += Time::Delta()) {
        charge_.SetScale(charged / chargeTime);
        co_await NextFrame();
    }
    charge_.SetScale(0);

    // The damage is read after the charge, so a change during it still counts, and it is set
    // before the beam goes active.
    lazePhoton.As<BulletCollidedEnemy>().SetUp(
        {kLaserDamageFactor * objData.damage(), DamageType::NORMAL, node});
    lazePhoton.SetActive(true);
    const EnemyMovement& movement = Sibling<EnemyMovement>();
    for (float fired = 0; fired < kLaserTime; fired += Time::Delta()) {
        // The beam is one unit long, so its scale is its length. With the tower 8 units away and
        // the beam starting at 0.5, that is 7.5. It is set in each frame because the enemy may
        // still move.
        lazePhoton.scale.x = glm::length(movement.CalculatorDirection()) - lazePhoton.position.x;
        co_await NextFrame();
    }
    lazePhoton.SetActive(false);
}

}  // namespace redoubt
