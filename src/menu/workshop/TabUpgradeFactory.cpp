/*
 * Builds one row for each stat of a group and passes events on to the rows. The events are split
 * by how much they change: gold touches only what the player can afford, a new cluster changes
 * which rows are on show, and the rest need a full refresh of each row.
 */
#include "menu/workshop/TabUpgradeFactory.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {

REGISTER_COMPONENT(TabUpgradeFactory);

// Meant to run once for a tab: the rows are appended and none are cleared, so a second call would
// double them.
void TabUpgradeFactory::SetData(const SO_UpgradeData& data) {
    for (const SO_UpgradeInforData* stat : data.GetAllUpgradeInforTower()) {
        auto& row = Layout::Instantiate<UpgraderFactoryElement>(upgraderFactoryCellView, parent);
        row.SetData(UpgraderFactoryCellData{{}, stat});
        elementUpgraders.push_back(&row);
    }
    upgraderClusterUpgrade.SetData(data, upgradeGroup);
}

void TabUpgradeFactory::OnRefreshCLusterUpgrader() {
    bool hasRows = false;
    for (UpgraderFactoryElement* row : elementUpgraders) {
        // This updates whether the row is shown, so it has to come before the row's state is read.
        row->CheckUnlockItemUpgrade();
        hasRows |= row->node.IsActive();
    }
    // The info text stands in for the list while no row is open.
    infoText.SetActive(!hasRows);
}

void TabUpgradeFactory::OnCreate() {
    using enum EventID;
    EventDispatcher::AddEvent(OnGoldChanged, this, &TabUpgradeFactory::OnRefreshUI);
    // This event is also in the list below: here it updates which rows are shown, there it redraws
    // their contents.
    EventDispatcher::AddEvent(OnBuyClusterUpgrader, this, &TabUpgradeFactory::OnRefreshCLusterUpgrader);
    // A purchase in one row can change the prices of the others, through the discount.
    for (const EventID event : {UpgraderTowerBaseGame, OnBuyClusterUpgrader, OnChangeCountBuyX,
                                OnUpgradeSubjectSuccessLab, OnEquipCard, OnUnequipcard, OnLevelCardChanged}) {
        EventDispatcher::AddEvent(event, this, &TabUpgradeFactory::RefreshRows);
    }
}

void TabUpgradeFactory::OnRefreshUI() {
    for (UpgraderFactoryElement* row : elementUpgraders) row->CheckBalance();
}

void TabUpgradeFactory::RefreshRows() {
    for (UpgraderFactoryElement* row : elementUpgraders) row->Refresh();
}

}  // namespace redoubt
