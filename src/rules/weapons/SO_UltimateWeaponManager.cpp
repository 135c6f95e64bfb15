/*
 * Loads the ultimate weapons, giving each the class that fits its id, and counts the unlocked
 * ones. The catalog owns the weapons, while `ultimateWeapons` points at them in the order of the
 * rows. The class chosen in `ReadWeapon` decides which `Kind` the header's `GetDataById` can
 * return for an id.
 */
#include "rules/weapons/SO_UltimateWeaponManager.h"
#include "engine/core/TableReaders.h"

#include <algorithm>

namespace redoubt {
namespace {

std::unique_ptr<SO_UW_Base> ReadWeapon(const Table& row, UW_ID id) {
    switch (id) {
        case UW_ID::TOMAHAWK:
        case UW_ID::SHOCKWAVE: return std::make_unique<SO_UW_Active>(row);
        case UW_ID::THUNDER_BOLT: return std::make_unique<SO_UW_Active_Change>(row);
        case UW_ID::HIGHLIGHT: return std::make_unique<SO_UW_Passive>(row);
        case UW_ID::VOID_NEXUS:
        case UW_ID::GOLDEN_SANCTUARY: return std::make_unique<SO_UW_PassiveDuration>(row);
        case UW_ID::ANTI_FORCE: return std::make_unique<SO_UW_PassiveSlow>(row);
    }
    // Reached by an id without a case above. There is nothing to return here, so `Fail` must not
    // come back.
    row.Fail("is of no known kind");
}

}  // namespace

REGISTER_TABLE(SO_UltimateWeaponManager::kTable, SO_UltimateWeaponManager);

SO_UltimateWeaponManager::SO_UltimateWeaponManager(const Table& table)
    : price(table["price"].IntsAtLeast(1)) {
    for (const Table& row : table["weapons"].Items()) {
        const auto id = row["id"].Enum<UW_ID>();
        ultimateWeapons.push_back(&dicsData.Add(row, id, ReadWeapon(row, id)));
    }
    dicsData.RequireComplete(table["weapons"]);
    // The menu asks for the next price even when every weapon is unlocked.
    table["price"].Require(price.size() > ultimateWeapons.size(), "needs more prices than there are weapons");
}

// Counted afresh on each call, as `GameDatas` holds the state. `UltimateWeaponCtrl` uses the
// result as an index into `price`: with two unlocked it reads the third price, and with all seven
// the eighth.
int SO_UltimateWeaponManager::CountUnlock() const {
    return static_cast<int>(std::ranges::count_if(ultimateWeapons, &SO_UW_Base::isUnlock));
}

}  // namespace redoubt
