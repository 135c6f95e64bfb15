/*
 * Waits for a collider that belongs to an enemy, then works out one radius that serves both the
 * explosion's effect and the search for victims. The event posted in between lets `TowerThrowBomb`
 * count the bomb as gone.
 */
#include "battle/modules/BombExplode.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {
namespace {

constexpr float kAreaPointsPerUnit = 9;
constexpr float kSlowTime = 1;

}  // namespace

REGISTER_COMPONENT(BombExplode);

void BombExplode::OnTriggerEnter(Collider& other) {
    if (EnemyCtrl::Of(other)) Explode();
}

void BombExplode::Explode() {
    // An area stat of 27 with a 50 % card gives 1.5 * 27 / 9 = 4.5 units.
    const float rangeExplode = Stats::CardFactor(CardID::RARE_BOMB_RANGE) *
                               Stats::Workshop(UpgraderID::bomb_area) / kAreaPointsPerUnit;
    detonator_.Detonate(rangeExplode);
    EventDispatcher::PostEvent(EventID::OnBombExplode);
    TakeDmgRangedArea(rangeExplode);
}

void BombExplode::TakeDmgRangedArea(float rangeExplode) {
    // Built once, so each enemy caught takes the same damage, whatever its distance.
    Damager blast{Stats::RaisedDamage(UpgraderID::bomb_damage)};
    // This is 0 without the card, and the slow is then applied with no power.
    const float slowPower = Stats::Card(CardID::DIVINE_BOMB_SLOW);
    for (Collider* near : Physics::OverlapCircle(node.position, rangeExplode, layerEnemies)) {
        // An exploding corpse may have got to it first.
        EnemyCtrl* enemy = EnemyCtrl::Of(*near);
        if (!enemy) continue;
        enemy->takeDamage.TakeDamage(blast);
        enemy->effects.Slow(slowPower, kSlowTime);
    }
}

}  // namespace redoubt
