/*
 * Sets the cycle and the light's size once, then shows the light and flags the cast on the tower
 * while TimedWeapon has it working.
 */
#include "battle/weapons/areas/GoldenSanctuary.h"

#include "battle/flow/Stats.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/weapons/WeaponRecord.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float kBeyondRange = 5;

}  // namespace

REGISTER_COMPONENT(GoldenSanctuary);

void GoldenSanctuary::OnCreate() {
    const auto& data = WeaponRecord<SO_UW_PassiveDuration>(UW_ID::GOLDEN_SANCTUARY);
    SetCycle(data.GetCurrentCooldown(),
             data.GetCurrentDuration() + Stats::Lab(IdSubjectType::GOLDEN_SANCTUARY_DURATION));
    // SetUp also switches the light off, which SetCycle does not: no SetWorking(false) comes
    // before the first active time.
    lightGolden.SetUp(TowerCtrl::instance()->towerData.attackRange() + kBeyondRange +
                      data.GetCurrentQuantity());
}

void GoldenSanctuary::SetWorking(bool working) {
    TowerCtrl::instance()->weaponEffects.isCastGolden = working;
    lightGolden.node.SetActive(working);
}

}  // namespace redoubt
