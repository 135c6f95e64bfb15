#include "battle/enemies/EnemyTakeDamage.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float kVeilFactor = 0.4f;

}  // namespace

REGISTER_COMPONENT(EnemyTakeDamage);

void EnemyTakeDamage::IncreareDmgBonus(float bonus) {
    if (bonus >= 1) bonusDamage = bonus;
}

void EnemyTakeDamage::OnEnable() {
    isFlagTomahawk = false;
    bonusDamage = 1;
    veils_.Clear();
    hpbar.SetActive(isBoss());
}

void EnemyTakeDamage::Receive(Damager& hit) {
    hit.damage *= bonusDamage;
    if (isGuardianVial()) hit.damage *= kVeilFactor;
    hpbar.SetActive(data.hpCurrent() > hit.damage);
    LoseHealth(hit);
}

}  // namespace redoubt
