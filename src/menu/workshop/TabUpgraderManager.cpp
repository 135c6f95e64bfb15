/*
 * Switches between the workshop's tabs and builds their rows on the first start. An indexTab of -1
 * means that nothing has been built yet.
 */
#include "menu/workshop/TabUpgraderManager.h"

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"

namespace redoubt {

REGISTER_COMPONENT(TabUpgraderManager);

void TabUpgraderManager::ChangeTab(int index) {
    // The index starts at -1, so the first call with 0 is not taken for a repeat.
    if (index == indexTab) return;

    indexTab = index;
    for (int i = 0; i < std::ssize(tabUpgrades); ++i) {
        tabUpgrades[i]->node.SetActive(i == index);
        animatorBtns[i]->SetChosen(i == index);
        animatorBtns[i]->Sibling<Animator>().Play(i == index ? "Open" : "Close");
    }
}

void TabUpgraderManager::OnRefreshClusterUpgrader() {
    const bool isBuilt = indexTab >= 0;
    // Before the start there are no rows to update, and BuildData will read the current state
    // anyway.
    if (!isBuilt) return;

    for (TabUpgradeFactory* tab : tabUpgrades) {
        // This may move the group on to its next cluster, so it runs before the rows check whether
        // they are open.
        tab->upgraderClusterUpgrade.InitInforUpgradeGroup();
        tab->OnRefreshCLusterUpgrader();
    }
    ChangeTab(0);
}

void TabUpgraderManager::OnStart() {
    BuildData();
    ChangeTab(0);
}

void TabUpgraderManager::BuildData() {
    const SO_UpgradeTowerManager& table = Cfg().upgraderCtrl.UpgradeManager();
    for (TabUpgradeFactory* tab : tabUpgrades) tab->SetData(table.GetUpgradeDataByKey(tab->upgradeGroup));
}

}  // namespace redoubt
