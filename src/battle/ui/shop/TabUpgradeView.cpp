/*
 * Builds one row for each stat of a group and keeps the rows current through events. A change of
 * silver only rechecks what can be afforded, while changes to cards, buy count or bonus health
 * refresh the visible rows in full. The end of a wave may give one row a free upgrade.
 */
#include "battle/ui/shop/TabUpgradeView.h"

#include <algorithm>

#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "rules/workshop/SO_UpgradeData.h"

namespace redoubt {

REGISTER_COMPONENT(TabUpgradeView);

// Meant to run once for each tab, as a second call would append the same rows again.
void TabUpgradeView::SetData(const SO_UpgradeData& group) {
    for (const SO_UpgradeInforData* stat : group.GetAllUpgradeInforTower()) {
        auto& row = Layout::Instantiate<UpgraderElementUI>(upgradeElementUI, parent);
        row.SetData({{}, stat});
        upgraderList.push_back(&row);
    }
    CheckTabUpgradeEmpty();

    using enum EventID;
    for (const EventID event :
         {OnChangeCountBuyX, OnEquipCard, OnUnequipcard, OnLevelCardChanged, ShockwaveBonusHealth}) {
        EventDispatcher::AddEvent(event, this, &TabUpgradeView::OnRefreshData);
    }
    EventDispatcher::AddEvent(EventID::OnSilverChanged_ingame, this, &TabUpgradeView::OnSilverChanged_ingame);
    EventDispatcher::AddEvent(FinishWave, this, &TabUpgradeView::OnCheckUpgradeFree);
}

void TabUpgradeView::CheckTabUpgradeEmpty() {
    // Also shows the text for a group without rows, since none_of holds for an empty list.
    infoText.SetActive(std::ranges::none_of(upgraderList, [](auto* row) { return row->node.IsActive(); }));
}

// A row refreshes itself when it is shown, so these two pass over the hidden ones.
void TabUpgradeView::OnSilverChanged_ingame() {
    for (UpgraderElementUI* row : upgraderList) {
        if (row->IsEnabled()) row->CheckBalance();
    }
}

void TabUpgradeView::OnRefreshData() {
    for (UpgraderElementUI* row : upgraderList) {
        if (row->IsEnabled()) row->Refresh();
    }
}

void TabUpgradeView::OnCheckUpgradeFree() {
    UpgraderElementUI* row = Extensions::RandomValue(upgraderList);
    // The row is picked before the chance is rolled, and hidden rows can be picked too. With 5
    // rows and a chance of 10 percent, a given row wins in about 2 of 100 waves. The win is lost
    // if that stat is at its maximum, and otherwise brings as many levels as one purchase.
    if (row && Extensions::Chance(FreeUpgradeChance())) row->UpgradeItem();
}

float TabUpgradeView::FreeUpgradeChance() const {
    switch (upgradeGroup) {
        case UpgraderGroupID::ATTACK: return Stats::Workshop(UpgraderID::free_attack_upgrade);
        case UpgraderGroupID::DEFENSE: return Stats::Workshop(UpgraderID::free_deffense_upgrade);
        case UpgraderGroupID::RESOURCE: return Stats::Workshop(UpgraderID::free_resource_upgrade);
        // Other groups have no stat for free upgrades, so their roll has no chance.
        default: return 0;
    }
}

}  // namespace redoubt
