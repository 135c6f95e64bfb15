#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "battle/enemies/EnemyRecords.h"
#include "battle/enemies/TypeMonster.h"
#include "battle/pool/PoolTag.h"
#include "engine/core/Table.h"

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
    /// Reads one row of a file such as "data/battle/worlds.json", and checks that its waves can be filled.
    static SpawnTable Load(std::string_view file, std::string_view row);
    /// Reads one row, whose enemies must be among the templates.
    static SpawnTable Read(const Table& all, std::string_view row, const std::set<PoolTag>& templates);
    /// Reads the row of each of the enum's names.
    template <NamedEnum Row>
    static void ReadEveryRow(const Table& all) {
        all["rows"].RequireKeysAre<Row>();
        const std::set<PoolTag> templates = EnemyRecords::Templates();
        for (const Row row : EnumValues<Row>()) Read(all, EnumName(row), templates);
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
