/*
 * Shows a weapon in the chooser and hands it to the listeners of OnClick when its button is
 * pressed.
 */
#include "menu/weapons/UWoptionElement.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(UWoptionElement);

UWoptionElement::UWoptionElement() {
    // The weapon is looked up at the click, so a cell given new data reports the new one.
    Bind(Sibling<Button>(), "OnShowInforUW", [this] { OnClick(*_data.Data); });
}

void UWoptionElement::SetData(const UWoptionElementCellData& data) {
    WeaponCell::SetData(data);
    icon.SetPicture(data.Data->iconUW);
    txtContent.SetText(data.Data->Name());
    textDesc.SetText(data.Data->Description());
}

}  // namespace redoubt
