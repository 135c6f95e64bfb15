#pragma once

#include <vector>

#include "framework/actors/Singleton.h"
#include "menu/workshop/TabUpgradeFactory.h"

namespace redoubt {

/// The workshop page, with a tab for each group of stats. Its rows are built when it is first shown.
class TabUpgraderManager : public Singleton<TabUpgraderManager> {
public:
    void ChangeTab(int index);
    /// Takes in a cluster that was granted elsewhere.
    void OnRefreshClusterUpgrader();

    const std::vector<TabUpgradeFactory*> tabUpgrades = FindAll<TabUpgradeFactory>("TabUpgradeFactory");

private:
    void OnStart() override;
    void BuildData();

    std::vector<Button*> animatorBtns = BindAll("animatorBtns", "ChangeTab", &TabUpgraderManager::ChangeTab);
    int indexTab = -1;
};

}  // namespace redoubt
