/*
 * Shows an unlocked weapon with one upgrade row for each stat it offers, and swaps those rows for
 * the description when the icon is clicked.
 */
#include "menu/weapons/UW_UpgradeElement.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "menu/weapons/UW_PropertyElementUI.h"

namespace redoubt {

REGISTER_COMPONENT(UW_UpgradeElement);

void UW_UpgradeElement::SetData(const UW_UpgradeCellData& data) {
    WeaponCell::SetData(data);
    const SO_UW_Base& weapon = *data.Data;
    txt_title.SetText(weapon.Name());
    icon.SetPicture(weapon.iconUW);

    // SetData can run again on the same cell, so the old rows must go or they would pile up beside
    // the new ones.
    objProperties.DestroyChildren();
    for (const int position : weapon.OfferedStats()) {
        Layout::Instantiate<UW_PropertyElementUI>("weapons/UW_PropertyElementUI", objProperties)
            .SetData(weapon, position);
    }
}

void UW_UpgradeElement::ClickOnIcon() {
    // The description quotes stats, which may have risen since it was last read.
    txt_description.SetText(_data.Data->Description());
    // Both nodes are flipped rather than set, so one replaces the other only while they start in
    // opposite states.
    objProperties.SetActive(!objProperties.IsActive());
    objInfo.SetActive(!objInfo.IsActive());
}

}  // namespace redoubt
