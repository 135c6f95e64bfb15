/*
 * Reads the table of maps, checks it, and paints the battlefield from one of its rows. A map named
 * in the component's settings takes precedence; without one, the current world's enum name is the
 * key. The checks at reading are what allow the lookup to fall back on WORLD1 without a check of
 * its own.
 */
#include "battle/map/MapCtrl.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "state/GameDatas.h"
#include "state/ids/WorldType.h"

namespace redoubt {
namespace {

constexpr std::string_view kMapTable = "data/battle/maps.json";

struct MapData {
    std::string bg;
    Color accent;
};

MapData ReadMap(const Table& row) {
    const std::optional<Color> accent = Color::Parse(row["accent"].Text());
    // Has to come before the return below, which dereferences the colour unconditionally.
    row["accent"].Require(accent.has_value(), "is no colour");
    return {row["bg"].PictureName(), *accent};
}

/// The worlds' maps are named after them, and the others by the layouts of their battles.
std::map<std::string, MapData, std::less<>> ReadEveryMap(const Table& maps) {
    // Gathers the names that a row may have: those the layouts give to `map` in an include, and
    // those of the worlds. A misspelt key is thus refused instead of lying unused while its map
    // falls back to WORLD1.
    std::set<std::string> known = Layout::ValuesWritten("include", "map");
    for (const WorldType world : EnumValues<WorldType>()) known.insert(EnumName(world));
    maps.RequireKeysAmong(known, "worlds or maps that the layouts name");
    std::map<std::string, MapData, std::less<>> rows;
    for (const auto& [name, row] : maps.Members()) rows.emplace(name, ReadMap(row));
    maps.Require(rows.contains(EnumName(WorldType::WORLD1)),
                 "needs WORLD1, the map of any world without one");
    return rows;
}

REGISTER_TABLE(kMapTable, ReadEveryMap);

/// A map without a row of its own looks like the first world.
const MapData& GetMapData(const std::string& name) {
    const auto& maps = TableReaders::Records(kMapTable, ReadEveryMap);
    const auto row = maps.find(name);
    // `at` finds its row because the reader refuses a table without WORLD1.
    return row != maps.end() ? row->second : maps.at(EnumName(WorldType::WORLD1));
}

}  // namespace

REGISTER_COMPONENT(MapCtrl);

// Runs from `OnCreate`, so a change of world later on doesn't repaint the scene.
void MapCtrl::InitMap() {
    const MapData& data =
        GetMapData(map_.empty() ? EnumName(static_cast<WorldType>(GameDatas::CurrentWorld())) : map_);
    _bg.picture = Picture::Named(data.bg);
    accents_.Paint(data.accent);
}

}  // namespace redoubt
