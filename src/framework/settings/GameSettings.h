#pragma once

#include <string>

namespace redoubt {

struct MediatorAdsID {
    std::string rewardID;
    std::string interstitialID;
};

/// The settings of this build, from "data/settings.json".
struct GameSettings {
    static GameSettings& Instance();

    GameSettings();

    bool testService = false;
    std::string timeHost;
    std::string translationHost;
    std::string promotionHost;
    MediatorAdsID adUnits;
};

}  // namespace redoubt
