#include "battle/enemies/EnemyRecords.h"

#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr std::string_view kEnemyTable = "data/battle/enemies.json";

}  // namespace

REGISTER_COMPONENT(EnemyRecords);

EnemyRecords::EnemyRecords() {
    for (const Table& row : Table::Load(kEnemyTable).Items()) {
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
        for (const Table& tag : row["tags"].Items()) records_[tag.Enum<PoolTag>()] = record;
    }
}

SO_EnemyData& EnemyRecords::Of(PoolTag enemy) {
    const auto record = records_.find(enemy);
    if (record == records_.end()) throw AssetError(kEnemyTable, "has no row for " + EnumName(enemy));
    return record->second;
}

}  // namespace redoubt
