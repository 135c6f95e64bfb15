#pragma once

#include "engine/core/TableReaders.h"
#include "framework/actors/GameActor.h"
#include "rules/weapons/SO_UltimateWeaponManager.h"

namespace redoubt {

/// Holds the ultimate weapons, and prices the next unlock.
class UltimateWeaponCtrl : public GameActor {
public:
    int GetCountUW() const { return static_cast<int>(datas.ultimateWeapons.size()); }
    /// In power stones.
    int GetPriceUnlockUW() const { return datas.price[datas.CountUnlock()]; }
    const SO_UltimateWeaponManager& UWeaponManager() const { return datas; }

    const SO_UltimateWeaponManager& datas =
        TableReaders::Records<SO_UltimateWeaponManager>(SO_UltimateWeaponManager::kTable);
};

}  // namespace redoubt
