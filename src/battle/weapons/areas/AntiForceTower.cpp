/*
 * Sizes the field and its cycle once, at creation, from the weapon's record, research and the
 * tower's range. TimedWeapon then calls SetWorking, which switches the visuals, the collider and
 * the tower's damage factor together. While the collider is on, each contact step may slow an
 * enemy.
 */
#include "battle/weapons/areas/AntiForceTower.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/weapons/WeaponRecord.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

constexpr float kBaseRange = 10;
constexpr float slowPower = 50;
constexpr float kSlowTime = 1;

}  // namespace

REGISTER_COMPONENT(AntiForceTower);

void AntiForceTower::OnCreate() {
    const auto& data = WeaponRecord<SO_UW_PassiveSlow>(UW_ID::ANTI_FORCE);
    SetCycle(data.GetCurrentCooldown(),
             data.GetCurrentDuration() + Stats::Lab(IdSubjectType::ANTI_FORCE_DURATION));
    changeSlow = data.GetCurrentSlowChange();
    reduction += Stats::Lab(IdSubjectType::ANTI_FORCE_REDUCTION);

    // With a tower range of 40 and no research, the scale is 50.
    const float rangeAnti = Stats::Lab(IdSubjectType::ANTI_FORCE_RANGE) +
                            TowerCtrl::instance()->towerData.attackRange() + kBaseRange;
    node.SetScale(rangeAnti);
}

void AntiForceTower::SetWorking(bool working) {
    slowForce.SetActive(working);
    field_.SetOn(working);
    const bool softens = working && Stats::Lab(IdSubjectType::FORCE_REDUCTION) > 0;
    // A factor of 1 lets hits through whole, so it must be restored when the active time ends.
    TowerCtrl::instance()->weaponEffects.antiForceFactor = softens ? reduction : 1;
}

void AntiForceTower::OnTriggerStay(Collider& other) {
    // Rolled anew for each collider in each step, so a longer stay gives more chances.
    if (!Extensions::Chance(changeSlow)) return;
    if (EnemyCtrl* enemy = EnemyCtrl::Of(other)) enemy->effects.Slow(slowPower, kSlowTime);
}

}  // namespace redoubt
