/*
 * Listens to the tower's bullet hits and, by chance, turns one into the first link of a lightning
 * chain, the one that shows a sky bolt.
 */
#include "battle/weapons/strikes/ThunderBolt.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/weapons/WeaponRecord.h"
#include "battle/weapons/strikes/ChangeLighting.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {

REGISTER_COMPONENT(ThunderBolt);

void ThunderBolt::OnCreate() {
    const int chance = WeaponRecord<SO_UW_Active_Change>(UW_ID::THUNDER_BOLT).GetCurrentChange();
    changeThunder = Stats::Lab(IdSubjectType::THUNDER_STUN_CHANCE) + chance;
    TowerCtrl::instance()->weaponEffects.OnBulletHit.Connect(
        *this, [this](EnemyCtrl& enemy) { OnBulletHit(enemy); });
}

void ThunderBolt::OnBulletHit(EnemyCtrl& enemy) const {
    // The listener is connected once, in OnCreate, and stays connected while this component is
    // switched off, hence the check.
    if (IsEnabled() && Extensions::Chance(changeThunder)) ChangeLighting::StartAt(enemy).ShowSkyBolt();
}

}  // namespace redoubt
