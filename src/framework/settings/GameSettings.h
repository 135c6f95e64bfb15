/*
 * Holds the settings as plain fields, and Instance returns a mutable reference, so a change made
 * through it is seen by later readers.
 */
#pragma once

#include <string>
#include <string_view>

namespace redoubt {

class Table;

struct MediatorAdsID {
    std::string rewardID;
    std::string interstitialID;
};

/// The settings of this build, from "data/settings.json".
struct GameSettings {
    static GameSettings& Instance();

    static constexpr std::string_view kTable = "data/settings.json";

    GameSettings();
    // Explicit, so that a Table does not turn into settings by implicit conversion.
    explicit GameSettings(const Table& table);

    bool testService = false;
    std::string timeHost;
    std::string translationHost;
    std::string promotionHost;
    MediatorAdsID adUnits;
};

}  // namespace redoubt
