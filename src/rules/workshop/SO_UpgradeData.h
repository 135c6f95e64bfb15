#pragma once

#include <string>
#include <vector>

#include "rules/common/BuyingType.h"
#include "rules/workshop/SO_UpgradeInforData.h"

namespace redoubt {

using UpgradeInforList = std::vector<const SO_UpgradeInforData*>;

/// Stats that the workshop opens together.
struct ClusterUpgradeInfor {
    std::string Name() const;
    std::string Description() const;

    UpgraderCategory upgraderCategory{};
    BuyingType buyingType{};
    /// In gold.
    float price = 0;
    /// The group's cluster level at which this one is on offer; 0 when gold can't buy it.
    int levelUnlock = 0;
    UpgradeInforList upgradeInforDatas{};
};

/// The clusters of one tab of the workshop. A look-up that finds none gives null, or a price of 0.
struct SO_UpgradeData {
    const ClusterUpgradeInfor* GetClusterUpgradeInforByCategory(UpgraderCategory category) const;
    const ClusterUpgradeInfor* GetSingleUpgradeByLevelUnlock(int level) const;
    const UpgradeInforList* GetDataUpgradeByUpgraderCategory(UpgraderCategory category) const;
    float GetPriceClusterUpgrade(UpgraderCategory category) const;
    /// The tab's rows, in order.
    UpgradeInforList GetAllUpgradeInforTower() const;

    std::vector<ClusterUpgradeInfor> upgradeDatas;
};

}  // namespace redoubt
