#include "battle/bullets/BulletData.h"

#include "engine/core/Table.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

struct SO_BulletData {
    Table rows = Table::Load("data/battle/bullets.json");
};

}  // namespace

REGISTER_COMPONENT(BulletData);

BulletData::BulletData()
    : speed_(AppState<SO_BulletData>().rows[Settings().Text("data")]["spdMove"].Float()) {}

}  // namespace redoubt
