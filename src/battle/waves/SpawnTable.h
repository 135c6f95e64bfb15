#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemies/TypeMonster.h"
#include "battle/pool/PoolTag.h"

namespace redoubt {

class Table;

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
    /// Reads each row that the game can ask for, as the game starts, so that a mistake stops it at once: a
    /// missing row, a row or key that is misspelt, or an enemy that no template of the pool has.
    static void CheckRows(const Table& all, const std::vector<std::string>& names);
    template <NamedEnum Rows>
    static void CheckRows(const Table& all) {
        std::vector<std::string> names;
        for (const Rows row : EnumValues<Rows>()) names.push_back(EnumName(row));
        CheckRows(all, names);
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

private:
    static SpawnTable Read(const Table& all, std::string_view row, const std::set<PoolTag>* templates);
};

}  // namespace redoubt
