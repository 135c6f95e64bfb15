#pragma once

#include <functional>

#include "services/promotion/ConfigStruct.h"
#include "services/promotion/ValdornAdsStruct.h"

namespace redoubt::valdornSdk {

/// Downloads a game's files for the screen's orientation, and calls back once all are in place; if one
/// fails, never. The video is stored under the game's index in the feed.
void PrepareAd(const ConfigStruct& game, int index, std::function<void(const ValdornAdsStruct&)> onReady);

}  // namespace redoubt::valdornSdk
