/*
 * Holds one tab per upgrader group, filled by `WorkshopTable` for each `UpgraderGroupID` and only
 * read through the getter.
 */
#pragma once

#include "rules/common/Catalog.h"
#include "rules/workshop/SO_UpgradeData.h"

namespace redoubt {

/// The workshop's four tabs.
struct SO_UpgradeTowerManager {
    const SO_UpgradeData& GetUpgradeDataByKey(UpgraderGroupID group) const { return upgraderManager[group]; }

    Catalog<UpgraderGroupID, SO_UpgradeData> upgraderManager;
};

}  // namespace redoubt
