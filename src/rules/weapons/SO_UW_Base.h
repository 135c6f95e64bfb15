#pragma once

#include <string>

#include "rules/common/StatSheet.h"
#include "state/ids/UW_ID.h"

namespace redoubt {

/// One ultimate weapon. Its stats begin with the quantity, and their prices are in power stones.
class SO_UW_Base : public StatSheet {
public:
    bool isUnlock() const;
    /// Posts `OnUnlockUltimateWeapon` with the id.
    void UnlockThisUW() const;

    int GetCurrentQuantity() const { return quantity.CurrentWhole(); }
    void UpgradeQuantity() const { quantity.Upgrade(); }

    const UW_ID id;
    const std::string iconUW;
    const UpgradableStat& quantity;

protected:
    explicit SO_UW_Base(const Table& row);
};

}  // namespace redoubt
