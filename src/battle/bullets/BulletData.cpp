/*
 * Gives each bullet the speed of the table row that its layout names. The reader is registered
 * under the table's path, and `SpeedOf` asks for the records with the same path and reader, so
 * both follow the same rules.
 */
#include "battle/bullets/BulletData.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"

namespace redoubt {
namespace {

constexpr std::string_view kBulletTable = "data/battle/bullets.json";

/// The rows are named by the layouts of the shots: every row that one names is there, and no other.
std::map<std::string, float, std::less<>> ReadEverySpeed(const Table& rows) {
    const std::set<std::string> named = Layout::ValuesWritten("BulletData", "data");
    rows.RequireKeysAmong(named, "shots that the layouts name");
    std::map<std::string, float, std::less<>> speeds;
    // A speed must be above 0.
    for (const std::string& name : named) speeds[name] = rows[name]["spdMove"].FloatAbove(0);
    return speeds;
}

REGISTER_TABLE(kBulletTable, ReadEverySpeed);

float SpeedOf(const Attributes& settings) {
    const auto& speeds = TableReaders::Records(kBulletTable, ReadEverySpeed);
    const auto speed = speeds.find(settings.Text("data"));
    // Relies on `Fail` not returning, since the next line would otherwise dereference the end of
    // the map.
    if (speed == speeds.end()) settings.Fail("data", fmt::format("names no row of {}", kBulletTable));
    return speed->second;
}

}  // namespace

REGISTER_COMPONENT(BulletData);

// Looked up once per component, so that moving the bullet needs no search.
BulletData::BulletData() : speed_(SpeedOf(Settings())) {}

}  // namespace redoubt
