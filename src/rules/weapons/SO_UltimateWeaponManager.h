#pragma once

#include <string_view>
#include <vector>

#include "rules/common/Catalog.h"
#include "rules/weapons/WeaponKinds.h"

namespace redoubt {

/// The table of ultimate weapons.
class SO_UltimateWeaponManager {
public:
    static constexpr std::string_view kTable = "data/weapons.json";

    explicit SO_UltimateWeaponManager(const Table& table);

    /// Null when the weapon is of another kind.
    template <class Kind = SO_UW_Base>
    const Kind* GetDataById(UW_ID id) const {
        return dynamic_cast<const Kind*>(dicsData.Find(id));
    }
    int CountUnlock() const;

    /// In the order of the menu.
    std::vector<const SO_UW_Base*> ultimateWeapons;
    /// The power stones that each successive unlock costs.
    std::vector<int> price;

private:
    Catalog<UW_ID, SO_UW_Base> dicsData;
};

}  // namespace redoubt
