#pragma once

#include "engine/core/Signal.h"
#include "menu/weapons/WeaponCell.h"

namespace redoubt {

/// One weapon of the chooser, shown for as long as it is locked.
class UWoptionElement : public WeaponCell {
public:
    UWoptionElement();

    void SetData(const UWoptionElementCellData& data) override;
    void CheckActive() { node.SetActive(!_data.Data->isUnlock()); }

    Signal<const SO_UW_Base&> OnClick;

private:
    Image& icon = Find<Image>("icon");
    Label& txtContent = Find<Label>("txtContent");
    Label& textDesc = Find<Label>("textDesc");
};

}  // namespace redoubt
