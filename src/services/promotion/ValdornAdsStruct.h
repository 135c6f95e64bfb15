#pragma once

#include <string>

#include "engine/graphics/Picture.h"

namespace redoubt::valdornSdk {

/// An ad for another of the studio's games, ready to be shown.
struct ValdornAdsStruct {
    Picture icon;
    Picture largeImage;
    /// The path of its video on this device; empty when it has none.
    std::string clipUrl;
    std::string title;
    /// The game's store page.
    std::string url;
    /// Seconds before it can be closed.
    float time = 0;
};

}  // namespace redoubt::valdornSdk
