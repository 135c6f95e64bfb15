/*
 * Tops up the tower's missiles after each cooldown. SpawnMissile raises the count, and the
 * OnMissileDestroy event lowers it, so the two must stay paired for the number in the air to hold.
 */
#include "battle/weapons/strikes/TomahawkTower.h"

#include "battle/bullets/BulletCollided.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerAttack.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/weapons/WeaponRecord.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {
namespace {

constexpr float kLaunchGap = 0.1f;
constexpr float kStraightUp = 90;

}  // namespace

REGISTER_COMPONENT(TomahawkTower);

void TomahawkTower::OnCreate() {
    const auto& data = WeaponRecord<SO_UW_Active>(UW_ID::TOMAHAWK);
    quantity = data.GetCurrentQuantity();
    cooldown = data.GetCurrentCooldown();
    damager = std::make_shared<Damager>(
        Damager{TowerCtrl::instance()->towerAttack.damager().damage * data.GetCurrentDmg()});
    EventDispatcher::AddEvent(EventID::OnMissileDestroy, this, &TomahawkTower::OnMissileDestroy);
}

Routine TomahawkTower::KeepMissilesUp() {
    for (;;) {
        co_await Seconds(cooldown);
        if (countAllMissile < quantity) AudioManager::PlaySoundStatic("weapon_TOMAHAWK");
        // The count is read again after each gap, so a missile lost during the launches is
        // replaced in the same salvo. With a quantity of 3 and one still up, two leave 0.1 seconds
        // apart, after a single sound.
        while (countAllMissile < quantity) {
            SpawnMissile();
            co_await Seconds(kLaunchGap);
        }
    }
}

void TomahawkTower::SpawnMissile() {
    ++countAllMissile;
    Object_Pool& missile = PoolCtrl::instance()->Get(PoolTag::MISSILE, node.WorldPosition(), kStraightUp);
    missile.Sibling<BulletCollided>().SetUp(damager);
}

}  // namespace redoubt
