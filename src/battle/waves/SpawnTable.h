#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "battle/enemies/EnemyRecords.h"
#include "battle/enemies/TypeMonster.h"
#include "battle/pool/PoolTag.h"
#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"

namespace redoubt {

/// What an enemy starts from, before its kind and the wave have had their say.
struct BaseDataInforEnemy {
    float maxHp, damage, attackRange, attackSpeed, speedMove;
    /// What one unit of a gold drop is worth here.
    double goldWorldBase;
};

struct EnemyDropGoldOrSliver {
    int gold, sliver;
};

/// All that is authored about the enemies of one world or one arena rank.
struct SpawnTable {
    /// The row of a file such as "data/battle/worlds.json", as the start read and checked it.
    template <NamedEnum Row>
    static const SpawnTable& Of(std::string_view file, Row row) {
        const auto& rows = TableReaders::Records(file, ReadEveryRow<Row>);
        const auto found = rows.find(row);
        if (found == rows.end()) throw AssetError(file, "has no row " + EnumName(row));
        return found->second;
    }
    /// Reads one row, whose enemies must be among the templates, and checks that its waves can be filled.
    static SpawnTable Read(const Table& all, std::string_view row, const std::set<PoolTag>& templates);
    /// Reads the row of each of the enum's names.
    template <NamedEnum Row>
    static std::map<Row, SpawnTable> ReadEveryRow(const Table& all) {
        all["rows"].RequireKeysAre<Row>();
        const std::set<PoolTag> templates = EnemyRecords::Templates();
        std::map<Row, SpawnTable> rows;
        for (const Row row : EnumValues<Row>()) rows.emplace(row, Read(all, EnumName(row), templates));
        return rows;
    }

    BaseDataInforEnemy baseDataInforEnemy{};
    /// The templates that each kind is drawn from.
    std::map<TypeMonster, std::vector<PoolTag>> enemyPools{};
    std::map<TypeMonster, EnemyDropGoldOrSliver> goldOrSliverDrop{};
    PoolTag boss{};
    /// A boss comes in every wave that is a multiple of this; never when it is 0.
    int waveSpawnBoss = 0;

    float rangeSpawn = 0;
    float firstTimeSpawn = 0;
    float baseSpawnTime = 0;
};

}  // namespace redoubt
