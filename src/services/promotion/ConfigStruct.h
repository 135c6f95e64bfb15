#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace redoubt::valdornSdk {

/// One game of the cross-promotion feed.
struct ConfigStruct {
    /// The games of a feed; none when it can't be understood. A field that is left out reads as empty.
    static std::vector<ConfigStruct> ParseFeed(std::string_view json);

    std::string urlIcon;
    std::string urlImageHorizontal, urlImageVertical;
    std::string urlVideoHorizontal, urlVideoVertical;
    std::string urlAndroid;
    std::string title;
    float time = 0;
};

}  // namespace redoubt::valdornSdk
