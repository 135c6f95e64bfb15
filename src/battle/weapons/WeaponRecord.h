#pragma once

#include "engine/core/Failures.h"
#include "rules/ConfigManager.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "rules/weapons/WeaponKinds.h"

namespace redoubt {

/// A weapon's stats. One that is missing from the table, or of another kind, is an `AssetError`.
template <class Kind>
const Kind& WeaponRecord(UW_ID id) {
    const Kind* record = GameActor::Cfg().UWCtrl.datas.GetDataById<Kind>(id);
    if (!record) throw AssetError("data/weapons.json", "has no fitting row for " + EnumName(id));
    return *record;
}

}  // namespace redoubt
