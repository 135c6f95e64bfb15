/*
 * Answers look-ups on one workshop tab by linear search over its clusters, so the first match in
 * table order wins. Category look-ups share one search, from which the price and the stat list are
 * taken. The pointers handed out point into `upgradeDatas` and hold only until that vector changes
 * or goes away.
 */
#include "rules/workshop/SO_UpgradeData.h"

#include <algorithm>

#include "framework/language/LanguageManager.h"

namespace redoubt {

std::string ClusterUpgradeInfor::Name() const {
    return LanguageManager::GetText(EnumName(upgraderCategory));
}

std::string ClusterUpgradeInfor::Description() const {
    return LanguageManager::GetText("desc_" + EnumName(upgraderCategory));
}

const ClusterUpgradeInfor* SO_UpgradeData::GetClusterUpgradeInforByCategory(UpgraderCategory category) const {
    const auto found = std::ranges::find(upgradeDatas, category, &ClusterUpgradeInfor::upgraderCategory);
    return found == upgradeDatas.end() ? nullptr : &*found;
}

// Clusters for sale are numbered from 1 without repeats when the table is read, so such a level
// matches one at most. Level 0 would match the first cluster that gold can't buy.
const ClusterUpgradeInfor* SO_UpgradeData::GetSingleUpgradeByLevelUnlock(int level) const {
    const auto found = std::ranges::find(upgradeDatas, level, &ClusterUpgradeInfor::levelUnlock);
    return found == upgradeDatas.end() ? nullptr : &*found;
}

const UpgradeInforList* SO_UpgradeData::GetDataUpgradeByUpgraderCategory(UpgraderCategory category) const {
    const ClusterUpgradeInfor* cluster = GetClusterUpgradeInforByCategory(category);
    return cluster ? &cluster->upgradeInforDatas : nullptr;
}

float SO_UpgradeData::GetPriceClusterUpgrade(UpgraderCategory category) const {
    const ClusterUpgradeInfor* cluster = GetClusterUpgradeInforByCategory(category);
    return cluster ? cluster->price : 0;
}

UpgradeInforList SO_UpgradeData::GetAllUpgradeInforTower() const {
    UpgradeInforList all;
    for (const ClusterUpgradeInfor& cluster : upgradeDatas) {
        // Copies pointers only; the records stay in the catalog.
        all.insert(all.end(), cluster.upgradeInforDatas.begin(), cluster.upgradeInforDatas.end());
    }
    return all;
}

}  // namespace redoubt
