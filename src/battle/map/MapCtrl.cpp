#include "battle/map/MapCtrl.h"

#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"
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
    row["accent"].Require(accent.has_value(), "is no colour");
    return {row["bg"].Text(), *accent};
}

/// The worlds' maps are named after them, and the others by the layouts of their battles.
void ReadEveryMap(const Table& maps) {
    for (const auto& [name, row] : maps.Members()) ReadMap(row);
}

REGISTER_TABLE(kMapTable, ReadEveryMap);

/// A map without a row of its own looks like the first world.
MapData GetMapData(const std::string& name) {
    const Table mapDatas = Table::Load(kMapTable);
    return ReadMap(mapDatas[mapDatas.Has(name) ? name : EnumName(WorldType::WORLD1)]);
}

}  // namespace

REGISTER_COMPONENT(MapCtrl);

void MapCtrl::InitMap() {
    const MapData data =
        GetMapData(map_.empty() ? EnumName(static_cast<WorldType>(GameDatas::CurrentWorld())) : map_);
    _bg.picture = Picture::Named(data.bg);
    accents_.Paint(data.accent);
}

}  // namespace redoubt
