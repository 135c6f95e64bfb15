#include "battle/waves/SpawnTable.h"

#include <algorithm>
#include <iterator>
#include <set>

#include <fmt/core.h>

#include "engine/core/Table.h"

namespace redoubt {
namespace {

constexpr TypeMonster kWaveKinds[] = {TypeMonster::Normal, TypeMonster::Fast, TypeMonster::Tank,
                                      TypeMonster::Ranged};

EnemyDropGoldOrSliver ReadDrop(const Table& drops, TypeMonster kind) {
    const Table drop = drops[EnumName(kind)];
    return {drop["gold"].Int(), drop["sliver"].Int()};
}

/// The templates that the battle's pool can make an enemy from.
std::set<PoolTag> Templates() {
    std::set<PoolTag> pooled, described;
    for (const Table& row : Table::Load("data/battle/pool.json").Items())
        pooled.insert(row["tag"].Enum<PoolTag>());
    for (const Table& row : Table::Load("data/battle/enemies.json").Items()) {
        for (const Table& tag : row["tags"].Items()) described.insert(tag.Enum<PoolTag>());
    }
    std::set<PoolTag> both;
    std::ranges::set_intersection(pooled, described, std::inserter(both, both.end()));
    return both;
}

}  // namespace

SpawnTable SpawnTable::Load(std::string_view file, std::string_view name) {
    return Read(Table::Load(file), name, nullptr);
}

void SpawnTable::CheckRows(const Table& all, const std::vector<std::string>& names) {
    const std::set<PoolTag> templates = Templates();
    for (const std::string& name : names) Read(all, name, &templates);
    all.RequireAllRead();
}

SpawnTable SpawnTable::Read(const Table& all, std::string_view name, const std::set<PoolTag>* templates) {
    const Table row = all["rows"][name];
    const auto enemy = [templates](const Table& tag) {
        const auto value = tag.Enum<PoolTag>();
        if (templates && !templates->contains(value))
            tag.Fail(fmt::format("names {}, which no template of the pool has", tag.Text()));
        return value;
    };
    const auto field = [&](std::string_view key) { return row.Has(key) ? row[key] : all["everywhere"][key]; };

    SpawnTable table{
        .baseDataInforEnemy = {field("maxHp").Float(), field("damage").Float(), field("attackRange").Float(),
                               field("attackSpeed").Float(), field("speedMove").Float(),
                               field("goldWorldBase").Double()},
        .boss = enemy(field("boss")),
        .waveSpawnBoss = field("waveSpawnBoss").Int(),
        .rangeSpawn = field("rangeSpawn").Float(),
        .firstTimeSpawn = field("firstTimeSpawn").Float(),
        .baseSpawnTime = field("baseSpawnTime").Float(),
    };
    for (const TypeMonster kind : kWaveKinds) {
        const Table list = field(EnumName(kind));
        table.enemyPools[kind] = list.Map(enemy);
        list.Require(!table.enemyPools[kind].empty(), "needs a template, or its waves would never end");
        table.goldOrSliverDrop[kind] = ReadDrop(field("drops"), kind);
    }
    table.goldOrSliverDrop[TypeMonster::Boss] = ReadDrop(field("drops"), TypeMonster::Boss);
    return table;
}

}  // namespace redoubt
