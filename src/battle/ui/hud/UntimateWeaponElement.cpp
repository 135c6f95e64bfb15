/*
 * Shows one ultimate weapon and passes each tap on to the tower as its new on or off state. Its
 * flag drives the buttons and the grey look, so they are redrawn after every change.
 */
#include "battle/ui/hud/UntimateWeaponElement.h"

#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/weapons/TowerUltimateWeapon.h"
#include "engine/layout/ComponentTypes.h"
#include "rules/weapons/SO_UW_Base.h"

namespace redoubt {

REGISTER_COMPONENT(UntimateWeaponElement);

void UntimateWeaponElement::SetUp(const SO_UW_Base& weapon) {
    typeUW = weapon.id;
    // Only sets the display; the tower is first told on a tap.
    isActive = weapon.isUnlock();
    txtUW.SetText(weapon.Name());
    icon.SetPicture(weapon.iconUW);
    node.SetActive(isActive);
    CheckBtnActive();
}

void UntimateWeaponElement::BtnActive() {
    isActive = !isActive;
    GPm()->Tower().towerUltimateWeapon.ActiveUW(typeUW, isActive);
    CheckBtnActive();
}

void UntimateWeaponElement::CheckBtnActive() {
    btnActive.SetActive(isActive);
    btnUnActive.SetActive(!isActive);
    button.SetGreyed(!isActive);
}

}  // namespace redoubt
