/*
 * Reads the enemies' table into one stat record per pool tag and gives the battle a set that it
 * may change. Read checks the rows and is registered as the table's reader; Templates and the
 * constructor both get its result through TableReaders. The constructor puts that result in a map
 * of its own, which Of then hands out by reference.
 */
#include "battle/enemies/EnemyRecords.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/pool/PoolCtrl.h"
#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(EnemyRecords);
REGISTER_TABLE(EnemyRecords::kTable, EnemyRecords::Read);

std::map<PoolTag, SO_EnemyData> EnemyRecords::Read(const Table& table) {
    const std::vector<PoolCtrl::PoolRow>& pool = TableReaders::Records(PoolCtrl::kTable, PoolCtrl::ReadRows);
    std::map<PoolTag, SO_EnemyData> records;
    for (const Table& row : table.Items()) {
        const SO_EnemyData record{
            .typeMonster = row["typeMonster"].Enum<TypeMonster>(),
            .enemyAttackType = row["enemyAttackType"].Enum<EnemyAttackType>(),
            .maxHP = row["maxHP"].Float(),
            .damage = row["damage"].Float(),
            .attackRange = row["attackRange"].Float(),
            .attackSpeed = row["attackSpeed"].Float(),
            .spdMove = row["spdMove"].Float(),
        };
        row.Require(record.maxHP > 0 && record.attackSpeed > 0, "needs health and an attack speed");
        for (const Table& tag : row["tags"].Items()) {
            const auto enemy = tag.Enum<PoolTag>();
            // Checked while the table is read, so a tag that the pool doesn't know fails here and
            // not at its first spawn.
            tag.Require(std::ranges::find(pool, enemy, &PoolCtrl::PoolRow::tag) != pool.end(),
                        fmt::format("\"{}\" has no row in {}", tag.Text(), PoolCtrl::kTable));
            // Each tag gets its own copy of the record, so a later change to one template leaves
            // the others of the same row alone. If a tag is listed twice, the later record wins.
            records[enemy] = record;
        }
    }
    return records;
}

std::set<PoolTag> EnemyRecords::Templates() {
    std::set<PoolTag> templates;
    for (const auto& [enemy, record] : TableReaders::Records(kTable, Read)) templates.insert(enemy);
    return templates;
}

EnemyRecords::EnemyRecords() : records_(TableReaders::Records(kTable, Read)) {}

// The reference holds as long as this object does, since nothing is added to or removed from the
// map after construction. A tag without a record throws; operator[] would quietly create one with
// zero health.
SO_EnemyData& EnemyRecords::Of(PoolTag enemy) {
    const auto record = records_.find(enemy);
    if (record == records_.end()) throw AssetError(kTable, "has no row for " + EnumName(enemy));
    return record->second;
}

}  // namespace redoubt
