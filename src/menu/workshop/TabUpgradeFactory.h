#pragma once

#include <string>
#include <vector>

#include "menu/workshop/UpgraderClusterUpgradeTab.h"
#include "menu/workshop/UpgraderFactoryElement.h"

namespace redoubt {

/// One tab of the workshop: the rows of a group of stats, and the card that sells more of them.
class TabUpgradeFactory : public GameActor {
public:
    /// Builds the rows.
    void SetData(const SO_UpgradeData& data);
    /// Shows the rows that a new cluster has opened.
    void OnRefreshCLusterUpgrader();

    const UpgraderGroupID upgradeGroup = Settings().Enum<UpgraderGroupID>("upgradeGroup");
    UpgraderClusterUpgradeTab& upgraderClusterUpgrade =
        Find<UpgraderClusterUpgradeTab>("UpgraderClusterUpgradeTab");
    std::vector<UpgraderFactoryElement*> elementUpgraders;

private:
    void OnCreate() override;
    void OnEnable() override { OnRefreshCLusterUpgrader(); }

    void OnRefreshUI();
    void RefreshRows();

    Node& parent = Find("parent");
    Node& infoText = Find("infoText");
    std::string upgraderFactoryCellView = Settings().Text("upgraderFactoryCellView");
};

}  // namespace redoubt
