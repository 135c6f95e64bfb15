#include "battle/weapons/strikes/ChangeLighting.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

/// In real time.
constexpr float kLifetime = 1;
constexpr float kBaseStunChance = 2.5f;

}  // namespace

REGISTER_COMPONENT(ChangeLighting);

ChangeLighting& ChangeLighting::StartAt(EnemyCtrl& enemy) {
    enemy.struck.Mark();
    return PoolCtrl::Take(PoolTag::THUNDER_LIGHT, enemy.node.position).Sibling<ChangeLighting>();
}

void ChangeLighting::OnEnable() {
    skyBolt_.SetActive(false);
    arc_.node.SetActive(false);
    reach_.SetOn(data_.GetCurrentQuantity() > 0);
    Run(ReturnSoon());
}

void ChangeLighting::OnTriggerEnter(Collider& other) {
    EnemyCtrl* enemy = EnemyCtrl::Of(other);
    if (enemy && !enemy->struck.IsMarked()) Strike(*enemy);
}

void ChangeLighting::Strike(EnemyCtrl& enemy) {
    reach_.SetOn(false);
    ShowLeap(enemy.node.position);
    StartAt(enemy);
    StockStun(enemy);
    const float damage = Stats::Workshop(UpgraderID::attack_damage) * data_.GetCurrentDmg();
    enemy.takeDamage.TakeDamage({damage, DamageType::NORMAL, node});
}

void ChangeLighting::StockStun(EnemyCtrl& enemy) {
    if (Stats::Lab(IdSubjectType::THUNDER_STUN) <= 0) return;
    if (!Extensions::Chance(Stats::Lab(IdSubjectType::THUNDER_STUN_CHANCE) + kBaseStunChance)) return;
    timeStun *= Stats::Lab(IdSubjectType::THUNDER_STUN_MULTIPLIER) / 100;
    enemy.effects.Stun(timeStun);
}

void ChangeLighting::ShowLeap(Vec2 end) {
    arc_.Connect(node.position, end);
    arc_.node.SetActive(true);
    for (const float along : {0.0f, 0.5f, 1.0f}) fx.Emit(sparks_, Lerp(node.position, end, along));
}

Routine ChangeLighting::ReturnSoon() {
    co_await RealSeconds(kLifetime);
    Sibling<Object_Pool>().ReturnPool();
}

}  // namespace redoubt
