#pragma once

#include "rules/common/Catalog.h"
#include "rules/workshop/SO_UpgradeInforData.h"

namespace redoubt {

/// The record of every tower stat, for sale or not.
struct SO_UpgradeInforManager {
    const SO_UpgradeInforData& GetUpgradeInforByKey(UpgraderID id) const { return upgradeInforDicts[id]; }

    Catalog<UpgraderID, SO_UpgradeInforData> upgradeInforDicts;
};

}  // namespace redoubt
