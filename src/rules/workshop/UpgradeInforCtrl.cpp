/*
 * Joins three sources into the tower's stats: the authored table, the workshop levels stored in
 * `GameDatas`, and the battle levels held here. Creation first caps the stored levels by the
 * table. After that a stat is found by adding both levels, limiting the sum and evaluating the
 * record there. Battle levels last until `ResetDictInGame` clears them.
 */
#include "rules/workshop/UpgradeInforCtrl.h"

#include <algorithm>

#include "state/GameDatas.h"

namespace redoubt {

// No stored level reads past what the table lets the workshop buy.
void UpgradeInforCtrl::OnCreate() {
    // Starts at 1, so the cap on levels per purchase can't fall below one.
    int mostLevels = 1;
    for (const UpgraderID id : EnumValues<UpgraderID>()) {
        GameDatas::GetLevelUpgraderInforTower.CapAt(id, GetData(id).maxLevel);
        mostLevels = std::max(mostLevels, GetData(id).maxLevel);
    }
    // A purchase of more levels than a stat has buys no more.
    GameDatas::CountBuyXUpgrader.CapAt(mostLevels);
    // Each cluster for sale raises the group's level by one, from 1.
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        int lastForSale = 0;
        for (const ClusterUpgradeInfor& cluster : Tab(group).upgradeDatas) {
            lastForSale = std::max(lastForSale, cluster.levelUnlock);
        }
        // A tab selling three clusters has them at levels 1 to 3, so its group stops at 4, past
        // the last offer. A tab selling none stays at 1.
        GameDatas::GetLevelUpgraderGroupTower.CapAt(group, lastForSale + 1);
    }
}

float UpgradeInforCtrl::GetStatCurrent(UpgraderID id) const {
    const SO_UpgradeInforData& stat = GetData(id);
    if (!GameDatas::IsUnlockClusterUpgrader(stat.upgraderCategory)) return 0;
    return stat.GetProperty(GetLevelInPlay(id));
}

int UpgradeInforCtrl::GetLevelInPlay(UpgraderID id) const {
    // With 95 workshop levels, 10 battle levels and a maximum of 100, the stat plays at 100.
    return std::min(GameDatas::GetLevelUpgraderInforTower(id) + GetLevelUpgraderIngame(id),
                    GetData(id).maxLevel);
}

float UpgradeInforCtrl::GetStatBase(UpgraderID id) const {
    return GetStat(id, GameDatas::GetLevelUpgraderInforTower(id));
}

void UpgradeInforCtrl::SetLevelUpgraderIngame(UpgraderID id, int level) {
    // The id is the index, so the enum's values must run from 0 without gaps; `at` throws on one
    // outside.
    dicUpgraderID.at(static_cast<std::size_t>(id)) = level;
    EventDispatcher::PostEvent(EventID::UpgraderTowerInGame, id);
}

void UpgradeInforCtrl::ResetDictInGame() {
    // Posts no event, unlike `SetLevelUpgraderIngame`.
    for (Int& level : dicUpgraderID) level = 0;
}

float UpgradeInforCtrl::GetPriceUnlockGroup(UpgraderGroupID group, UpgraderCategory category) const {
    return Tab(group).GetPriceClusterUpgrade(category);
}

const UpgradeInforList* UpgradeInforCtrl::GetLevelUpgradeByGroup(UpgraderGroupID group,
                                                                 UpgraderCategory category) const {
    return Tab(group).GetDataUpgradeByUpgraderCategory(category);
}

int UpgradeInforCtrl::GetLevelMaxGroup(UpgraderGroupID group) const {
    return static_cast<int>(Tab(group).upgradeDatas.size());
}

}  // namespace redoubt
