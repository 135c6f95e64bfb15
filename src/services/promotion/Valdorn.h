#pragma once

#include "engine/core/Signal.h"
#include "services/promotion/ValdornAdsStruct.h"

namespace redoubt::valdornSdk {

/// The studio's cross-promotion: fetches the list of its other games and keeps an ad for one of them ready.
class Valdorn {
public:
    /// Start hook, after the downloader's. Fetches the feed and makes the ad of one game, by chance, current.
    static void Request();
    static bool Loaded() { return adsStruct() != nullptr; }
    /// The current ad, or null.
    static const ValdornAdsStruct* adsStruct();
    /// Shows the current ad, unless one is showing, and asks for the next.
    static void Show();

    static Signal<>& onLoaded();
    static Signal<>& onClose();
};

}  // namespace redoubt::valdornSdk
