/*
 * Builds the workshop from its table and checks it on the way. The constructor reads one tab per
 * group, a tab reads its clusters, and a cluster reads its stats. Stat records go into the one
 * catalog shared by all tabs, while clusters keep pointers to them. Completeness of that catalog
 * can be checked only once the last tab is read.
 */
#include "rules/workshop/WorkshopTable.h"

#include "engine/core/TableReaders.h"
#include "rules/common/Prices.h"

namespace redoubt {
namespace {

// The group and category come from where the row sits in the table, so the row doesn't state them.
// The maximum level is checked before the cost curves are read with it.
SO_UpgradeInforData ReadStat(const Table& row, UpgraderGroupID group, UpgraderCategory category) {
    const auto id = row["id"].Enum<UpgraderID>();
    const int maxLevel = row["maxLevel"].Int();
    row.Require(maxLevel > 0, "needs a \"maxLevel\" above 0");
    return {.upgraderGroupID = group,
            .upgraderCategory = category,
            .upgraderID = id,
            .format = row["format"].Enum<Format>(),
            .TextID = EnumName(id),
            .icon = row["id"].RequirePicture("stats/" + EnumName(id)),
            .maxLevel = maxLevel,
            .coefficient = row.Has("coefficient") ? row["coefficient"].Float() : 0,
            .property = row["property"].Vector3(),
            .price_base = ReadCostCurve(row["price_base"], maxLevel),
            .price_ingame = ReadCostCurve(row["price_ingame"], maxLevel)};
}

ClusterUpgradeInfor ReadCluster(const Table& row, UpgraderGroupID group, SO_UpgradeInforManager& stats) {
    ClusterUpgradeInfor cluster{.upgraderCategory = row["category"].Enum<UpgraderCategory>(),
                                .buyingType = row["buyingType"].Enum<BuyingType>(),
                                .price = row["price"].Float(),
                                .levelUnlock = row["levelUnlock"].Int()};
    for (const Table& statRow : row["stats"].Items()) {
        const SO_UpgradeInforData stat = ReadStat(statRow, group, cluster.upgraderCategory);
        // The pointer kept below must be to the catalog's record, since the local `stat` is gone
        // after this pass.
        const SO_UpgradeInforData& record = stats.upgradeInforDicts.Add(statRow, stat.upgraderID, stat);
        // A stat that isn't offered is still in the catalog, so it can be looked up by id though
        // no tab lists it.
        if (IsOffered(statRow)) cluster.upgradeInforDatas.push_back(&record);
    }
    return cluster;
}

SO_UpgradeData ReadTab(const Table& rows, UpgraderGroupID group, SO_UpgradeInforManager& stats) {
    SO_UpgradeData tab;
    int nextLevel = 1;
    for (const Table& row : rows.Items()) {
        ClusterUpgradeInfor cluster = ReadCluster(row, group, stats);
        const bool isForSale = cluster.buyingType == BuyingType::GOLD;
        // A gap in the levels would end the tab's offers early.
        const int level = isForSale ? nextLevel++ : 0;
        // Clusters that are sold, not sold and sold again must have the levels 1, 0 and 2.
        row.Require(cluster.levelUnlock == level, "needs the \"levelUnlock\" " + std::to_string(level));
        row.Require(!isForSale || (cluster.price > 0 && !cluster.upgradeInforDatas.empty()),
                    "is for sale, so it needs a price and stats");
        // Has to run before the cluster is added, or it would find itself.
        row.Require(!tab.GetClusterUpgradeInforByCategory(cluster.upgraderCategory), "repeats a category");
        tab.upgradeDatas.push_back(std::move(cluster));
    }
    return tab;
}

}  // namespace

REGISTER_TABLE(WorkshopTable::kTable, WorkshopTable);

// The tabs point into `stats` of this same object, so a copy's tabs would still point at the
// records of the object it was copied from.
WorkshopTable::WorkshopTable(const Table& table) {
    table.RequireKeysAre<UpgraderGroupID>();
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        const Table rows = table[EnumName(group)];
        tabs.upgraderManager.Add(rows, group, ReadTab(rows, group, stats));
    }
    stats.upgradeInforDicts.RequireComplete(table);
}

}  // namespace redoubt
