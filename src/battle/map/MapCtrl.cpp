#include "battle/map/MapCtrl.h"

#include "engine/core/Table.h"
#include "engine/layout/ComponentTypes.h"
#include "state/GameDatas.h"
#include "state/ids/WorldType.h"

namespace redoubt {
namespace {

struct MapData {
    Picture bg;
    Color accent;
};

/// A map without a row of its own looks like the first world.
MapData GetMapData(const std::string& name) {
    const Table mapDatas = Table::Load("data/battle/maps.json");
    const Table row = mapDatas[mapDatas.Has(name) ? name : EnumName(WorldType::WORLD1)];
    const std::optional<Color> accent = Color::Parse(row["accent"].Text());
    row["accent"].Require(accent.has_value(), "is no colour");
    return {Picture::Named(row["bg"].Text()), *accent};
}

}  // namespace

REGISTER_COMPONENT(MapCtrl);

void MapCtrl::InitMap() {
    const MapData data =
        GetMapData(map_.empty() ? EnumName(static_cast<WorldType>(GameDatas::CurrentWorld())) : map_);
    _bg.picture = data.bg;
    accents_.Paint(data.accent);
}

}  // namespace redoubt
