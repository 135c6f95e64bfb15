#include "battle/bullets/BulletData.h"

#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr std::string_view kBulletTable = "data/battle/bullets.json";

struct SO_BulletData {
    Table rows = Table::Load(kBulletTable);
};

float ReadSpeed(const Table& row) {
    return row["spdMove"].Float();
}

/// The rows are named by the layouts of the shots.
void ReadEverySpeed(const Table& rows) {
    for (const auto& [name, row] : rows.Members()) ReadSpeed(row);
}

REGISTER_TABLE(kBulletTable, ReadEverySpeed);

}  // namespace

REGISTER_COMPONENT(BulletData);

BulletData::BulletData() : speed_(ReadSpeed(AppState<SO_BulletData>().rows[Settings().Text("data")])) {}

}  // namespace redoubt
