#pragma once

#include <vector>

#include "engine/core/TableReaders.h"
#include "framework/actors/GameActor.h"
#include "framework/prefs/Scrambled.h"
#include "rules/workshop/WorkshopTable.h"

namespace redoubt {

/// Gives the tower's stats, from the stored workshop levels and the levels bought in the running battle.
class UpgradeInforCtrl : public GameActor {
public:
    /// The value in play now: 0 while the stat's cluster is closed.
    float GetStatCurrent(UpgraderID id) const;
    /// The value at the workshop level alone, whether the cluster is open or not.
    float GetStatBase(UpgraderID id) const;
    float GetStat(UpgraderID id, int level) const { return GetData(id).GetProperty(level); }

    int GetLevelUpgraderIngame(UpgraderID id) const { return dicUpgraderID.at(static_cast<std::size_t>(id)); }
    /// The workshop's level and the battle's together, never past the stat's maximum.
    int GetLevelInPlay(UpgraderID id) const;
    /// Posts `UpgraderTowerInGame` with the id.
    void SetLevelUpgraderIngame(UpgraderID id, int level);
    void ResetDictInGame();

    const SO_UpgradeTowerManager& UpgradeManager() const { return table_.tabs; }
    const SO_UpgradeInforManager& UpgradeInforManager() const { return table_.stats; }
    const SO_UpgradeInforData& GetData(UpgraderID id) const { return table_.stats.GetUpgradeInforByKey(id); }

    UpgradeInforList GetListData(UpgraderGroupID group) const { return Tab(group).GetAllUpgradeInforTower(); }
    float GetPriceUnlockGroup(UpgraderGroupID group, UpgraderCategory category) const;
    const UpgradeInforList* GetLevelUpgradeByGroup(UpgraderGroupID group, UpgraderCategory category) const;
    int GetLevelMaxGroup(UpgraderGroupID group) const;

private:
    void OnCreate() override;
    const SO_UpgradeData& Tab(UpgraderGroupID group) const { return table_.tabs.GetUpgradeDataByKey(group); }

    const WorkshopTable& table_ = TableReaders::Records<WorkshopTable>(WorkshopTable::kTable);
    /// The levels bought in this battle, by id.
    std::vector<Int> dicUpgraderID = std::vector<Int>(EnumValues<UpgraderID>().size());
};

}  // namespace redoubt
