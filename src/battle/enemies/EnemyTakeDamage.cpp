/*
 * Keeps the marks that change how hard an enemy is hit, and works them into the damage before the
 * health is reduced. OnEnable clears them for the next life.
 */
#include "battle/enemies/EnemyTakeDamage.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float kVeilFactor = 0.4f;

}  // namespace

REGISTER_COMPONENT(EnemyTakeDamage);

void EnemyTakeDamage::IncreareDmgBonus(float bonus) {
    // A later bonus replaces the earlier one, even with a smaller one, and exactly 1 takes the
    // mark off.
    if (bonus >= 1) bonusDamage = bonus;
    OnMarksChanged();
}

void EnemyTakeDamage::FlagTomahawk() {
    isFlagTomahawk = true;
    OnMarksChanged();
}

void EnemyTakeDamage::OnEnable() {
    isFlagTomahawk = false;
    bonusDamage = 1;
    veils_.Clear();
    hpbar.SetActive(isBoss());
}

void EnemyTakeDamage::OnTriggerEnter(Collider& other) {
    veils_.Enter(other);
    OnMarksChanged();
}

void EnemyTakeDamage::OnTriggerExit(Collider& other) {
    veils_.Exit(other);
    OnMarksChanged();
}

void EnemyTakeDamage::Receive(Damager& hit) {
    // The factors multiply: a hit of 10 with a bonus of 1.5 inside a veil becomes 10 * 1.5 * 0.4 =
    // 6.
    hit.damage *= bonusDamage;
    if (isGuardianVial()) hit.damage *= kVeilFactor;
    // Compares the health before the hit with the scaled damage, so it must stand between the
    // scaling and LoseHealth. A hit that takes all the health hides the bar.
    hpbar.SetActive(data.hpCurrent() > hit.damage);
    LoseHealth(hit);
}

}  // namespace redoubt
