/*
 * Reads the settings out of a table, checks the hosts on the way and keeps one instance in app
 * state. The constructor that takes a Table does the reading; the default one copies the record
 * that TableReaders supplies for kTable.
 */
#include "framework/settings/GameSettings.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/net/WebAddress.h"

namespace redoubt {
namespace {

std::string ReadHost(const Table& setting) {
    std::string host = setting.Text();
    setting.Require(host.empty() || IsWebAddress(host), "must be empty or start with http:// or https://");
    // Removes one trailing slash, so "host/" and "host" give the same result; an empty host passes
    // through unchanged.
    if (host.ends_with('/')) host.pop_back();
    return host;
}

}  // namespace

REGISTER_TABLE(GameSettings::kTable, GameSettings);

GameSettings& GameSettings::Instance() {
    return AppState<GameSettings>();
}

// A copy of the checked reading, which the tests point at hosts of their own.
GameSettings::GameSettings() : GameSettings(TableReaders::Records<GameSettings>(kTable)) {}

GameSettings::GameSettings(const Table& table) {
    testService = table["testService"].Bool();
    timeHost = ReadHost(table["timeHost"]);
    translationHost = ReadHost(table["translationHost"]);
    promotionHost = ReadHost(table["promotionHost"]);
    adUnits = {table["rewardID"].Text(), table["interstitialID"].Text()};
}

}  // namespace redoubt
