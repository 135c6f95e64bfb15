/*
 * Resolves a hit on the tower from dodge to reflection. A dodged hit ends at once; otherwise the
 * reduced damage goes to one of life box, shield or health, and a share of it may return to the
 * attacker.
 */
#include "battle/tower/TowerTakeDamage.h"

#include <algorithm>

#include "battle/flow/GamePlayManager.h"
#include "battle/flow/Stats.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

bool DefenseChance(float percent) {
    return Extensions::Chance(Stats::Relic(BonusTypeRelic::DefenseResistance, percent));
}

}  // namespace

REGISTER_COMPONENT(TowerTakeDamage);

void TowerTakeDamage::Receive(Damager& hit) {
    if (DodgeChangeDmg()) return;
    // Written back into the hit, so that both the absorbing and the reflecting work with the
    // reduced damage.
    hit.damage = Reduced(hit.damage);
    Absorb(hit);
    ReflectDmg(hit);
}

bool TowerTakeDamage::DodgeChangeDmg() const {
    return DefenseChance(towerData.dodge_chance());
}

// The percentage comes off before the flat reduction. A hit of 100 with 20 resistance, 30
// reduction and a factor of 0.5 becomes 80, then 50, then 25. The floor of 0 keeps a large
// reduction from healing the tower.
float TowerTakeDamage::Reduced(float damage) const {
    damage *= 1 - towerData.damage_resistant() / 100;
    damage -= Stats::Workshop(UpgraderID::damage_reduce);
    return std::max(damage, 0.0f) * GPm()->Tower().weaponEffects.antiForceFactor;
}

// Only one of the three takes the hit: what is too much for the box or the shield is lost.
void TowerTakeDamage::Absorb(const Damager& hit) {
    if (towerLifeBox.CurHpLifeBox() > 0)
        return towerLifeBox.SetCurHpLifeBox(towerLifeBox.CurHpLifeBox() - hit.damage);

    // Not reached while the life box holds, so a hit on the box does not count as damage taken.
    GPm()->isTowerTakeDmg = true;
    if (!towerShield.IsUp()) return LoseHealth(hit);
    towerShield.SetShieldHP(towerShield.shieldHP() - hit.damage);
    OnShieldHit();
}

void TowerTakeDamage::ReflectDmg(const Damager& hit) {
    // A hit that names no attacker has nobody to reflect to.
    if (!hit.objAttack || !DefenseChance(towerData.refect_damage_chance())) return;
    if (auto* attacker = hit.objAttack->Get<Object_TakeDamage>()) {
        attacker->TakeDamage({hit.damage * towerData.reflect_damage() / 100, DamageType::NORMAL, node});
    }
}

}  // namespace redoubt
