#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/actors/BaseUICellView.h"
#include "rules/weapons/SO_UW_Base.h"

namespace redoubt {

/// The record of a list row that shows a weapon.
struct WeaponCellData : BaseUICellData {
    explicit WeaponCellData(const SO_UW_Base* weapon = nullptr) : Data(weapon) {}

    const SO_UW_Base* Data;
};

using UW_UpgradeCellData = WeaponCellData;
using UWoptionElementCellData = WeaponCellData;
using WeaponCell = BaseUICellView<WeaponCellData>;

}  // namespace redoubt
