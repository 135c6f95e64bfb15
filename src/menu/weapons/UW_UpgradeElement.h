#pragma once

#include "menu/weapons/WeaponCell.h"

namespace redoubt {

/// One weapon of the armoury, shown once it is unlocked: its stats or, on request, its description.
class UW_UpgradeElement : public WeaponCell {
public:
    UW_UpgradeElement() { Bind("btnIcon", "ClickOnIcon", &UW_UpgradeElement::ClickOnIcon); }

    void SetData(const UW_UpgradeCellData& data) override;
    UW_ID Id() const { return _data.Data->id; }
    void CheckUnlock() { node.SetActive(_data.Data->isUnlock()); }

private:
    void ClickOnIcon();

    Label& txt_title = Find<Label>("txt_title");
    Label& txt_description = Find<Label>("txt_description");
    Image& icon = Find<Image>("icon");
    Node& objProperties = Find("objProperties");
    Node& objInfo = Find("objInfo");
};

}  // namespace redoubt
