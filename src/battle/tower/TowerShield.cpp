/*
 * Feeds the tower's workshop upgrades into the shared shield logic and answers the shield's break
 * with a blast. The blast needs its card equipped; it then takes an effect from the pool and hits
 * the targets that the tower's attack finds.
 */
#include "battle/tower/TowerShield.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(TowerShield);

float TowerShield::shieldHPMax() const {
    return Stats::Workshop(UpgraderID::shield_hp) / 100;
}

float TowerShield::timeRefillShield() const {
    return Stats::Workshop(UpgraderID::shield_spawn_time);
}

void TowerShield::ExplodeShield() {
    if (!GameDatas::IsCardEquiped(CardID::RARE_SHIELD_EXPLODE)) return;
    PoolCtrl::Take(PoolTag::EXPLOSIVE_SHIELD, node.WorldPosition())
        .node.SetScale(Sibling<Object_DataInformation>().attackRange());

    // Scales with the tower's own damage: a card factor of 2 and a damage of 30 give 60.
    Damager blast{Stats::CardFactor(CardID::RARE_SHIELD_EXPLODE) * towerAttack.damager().damage};
    for (Collider* target : towerAttack.FindAllTarget()) {
        EnemyCtrl* enemy = EnemyCtrl::Of(*target);
        // A found collider need not belong to an enemy.
        if (!enemy) continue;
        enemy->effects.KnockBack();
        enemy->takeDamage.TakeDamage(blast);
    }
}

}  // namespace redoubt
