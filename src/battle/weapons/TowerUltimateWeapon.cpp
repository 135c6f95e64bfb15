/*
 * Switches the ultimate weapons' nodes on and off. Ownership is checked in ActiveUW, so the start
 * can simply ask for every weapon in the configuration.
 */
#include "battle/weapons/TowerUltimateWeapon.h"

#include "engine/layout/ComponentTypes.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(TowerUltimateWeapon);

void TowerUltimateWeapon::ActiveUW(UW_ID id, bool on) {
    WeaponObject(id).SetActive(on && GameDatas::isUnlockUltimateWeapon(id));
}

void TowerUltimateWeapon::CheckActiveUW() {
    for (const SO_UW_Base* weapon : GameActor::Cfg().UWCtrl.datas.ultimateWeapons) ActiveUW(weapon->id, true);
}

}  // namespace redoubt
