/*
 * Spends a satellite on the first enemy it touches: the enemy is hurt, then stunned, and only then
 * does the satellite detonate and announce it.
 */
#include "battle/satellites/SatelliteCollision.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {

REGISTER_COMPONENT(SatelliteCollision);

void SatelliteCollision::OnTriggerEnter(Collider& other) {
    EnemyCtrl* enemy = EnemyCtrl::Of(other);
    if (!enemy) return;

    Damager damager{Stats::RaisedDamage(UpgraderID::satellite_damage), DamageType::NORMAL, node};
    // The card counts against bosses only: at 50 %, 80 damage becomes 120.
    if (enemy->takeDamage.isBoss()) damager.damage *= Stats::CardFactor(CardID::RARE_SATELLI_SMART);
    enemy->takeDamage.TakeDamage(damager);
    // The stat is in hundredths, so 150 is passed on as 1.5.
    enemy->effects.Stun(Stats::Workshop(UpgraderID::satellite_stun_time) / 100);

    detonator_.Detonate();
    EventDispatcher::PostEvent(EventID::OnCallSatellite);
}

}  // namespace redoubt
