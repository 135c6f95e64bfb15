/*
 * Reads the spawn settings of one world or rank from a table, taking what its row leaves out from
 * the shared "everywhere" entry. Values are checked while they are read, so a negative drop, an
 * unknown template or an empty enemy list is caught here and not in the middle of a battle.
 */
#include "battle/waves/SpawnTable.h"

#include <fmt/core.h>

#include "engine/core/Table.h"

namespace redoubt {
namespace {

// The boss is left out because it has a single template instead of a pool, and only its drop is
// read per kind.
constexpr TypeMonster kWaveKinds[] = {TypeMonster::Normal, TypeMonster::Fast, TypeMonster::Tank,
                                      TypeMonster::Ranged};

PoolTag ReadTemplate(const Table& name, const std::set<PoolTag>& templates) {
    const auto enemy = name.Enum<PoolTag>();
    name.Require(templates.contains(enemy),
                 fmt::format("\"{}\" has no template in {}", name.Text(), EnemyRecords::kTable));
    return enemy;
}

EnemyDropGoldOrSliver ReadDrop(const Table& drops, TypeMonster kind) {
    const Table drop = drops[EnumName(kind)];
    return {drop["gold"].IntAtLeast(0), drop["sliver"].IntAtLeast(0)};
}

}  // namespace

SpawnTable SpawnTable::Read(const Table& all, std::string_view name, const std::set<PoolTag>& templates) {
    const Table row = all["rows"][name];
    // A row replaces a shared value as a whole. One with its own "drops" must therefore list all
    // four wave kinds and the boss, since nothing is merged in from "everywhere".
    const auto field = [&](std::string_view key) { return row.Has(key) ? row[key] : all["everywhere"][key]; };

    // The enemy's base values are given by position, so their order must match the fields of that
    // struct.
    SpawnTable table{
        .baseDataInforEnemy = {field("maxHp").Float(), field("damage").Float(), field("attackRange").Float(),
                               field("attackSpeed").Float(), field("speedMove").Float(),
                               field("goldWorldBase").Double()},
        .boss = ReadTemplate(field("boss"), templates),
        .waveSpawnBoss = field("waveSpawnBoss").IntAtLeast(0),
        .rangeSpawn = field("rangeSpawn").Float(),
        .firstTimeSpawn = field("firstTimeSpawn").Float(),
        .baseSpawnTime = field("baseSpawnTime").Float(),
    };
    field("goldWorldBase").Require(table.baseDataInforEnemy.goldWorldBase >= 0, "must be 0 or more");
    for (const TypeMonster kind : kWaveKinds) {
        const Table list = field(EnumName(kind));
        // Inside the lambda, name is an entry of the list and hides the row name passed to Read.
        table.enemyPools[kind] = list.Map([&](const Table& name) { return ReadTemplate(name, templates); });
        list.Require(!table.enemyPools[kind].empty(), "needs a template, or its waves would never end");
        table.goldOrSliverDrop[kind] = ReadDrop(field("drops"), kind);
    }
    table.goldOrSliverDrop[TypeMonster::Boss] = ReadDrop(field("drops"), TypeMonster::Boss);
    return table;
}

}  // namespace redoubt
