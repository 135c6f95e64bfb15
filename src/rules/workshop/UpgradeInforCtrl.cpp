#include "rules/workshop/UpgradeInforCtrl.h"

#include <algorithm>

#include "state/GameDatas.h"

namespace redoubt {

float UpgradeInforCtrl::GetStatCurrent(UpgraderID id) const {
    const SO_UpgradeInforData& stat = GetData(id);
    if (!GameDatas::IsUnlockClusterUpgrader(stat.upgraderCategory)) return 0;
    return stat.GetProperty(GetLevelInPlay(id));
}

int UpgradeInforCtrl::GetLevelInPlay(UpgraderID id) const {
    return std::min(GameDatas::GetLevelUpgraderInforTower(id) + GetLevelUpgraderIngame(id),
                    GetData(id).maxLevel);
}

float UpgradeInforCtrl::GetStatBase(UpgraderID id) const {
    return GetStat(id, GameDatas::GetLevelUpgraderInforTower(id));
}

void UpgradeInforCtrl::SetLevelUpgraderIngame(UpgraderID id, int level) {
    dicUpgraderID.at(static_cast<std::size_t>(id)) = level;
    EventDispatcher::PostEvent(EventID::UpgraderTowerInGame, id);
}

void UpgradeInforCtrl::ResetDictInGame() {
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
