#pragma once

#include <functional>
#include <string_view>

namespace redoubt {

/// The buttons that offer an extra reward for a video. No video is shown: the reward is granted at once.
class WatchAds {
public:
    using Action = std::function<void()>;

    /// Counts a watched video for quests and missions, grants the reward and reports the placement.
    static void WatchRewardedVideo(const Action& reward, std::string_view placement);
    static void WatchRewardedVideo(const Action& reward, const Action& close, std::string_view placement);
    /// Grants the reward without counting or reporting it.
    static void WatchRewardedVideo(const Action& reward, const Action& close);

    static bool IsLoadedVideoRewarded() { return true; }
    static bool IsLoadedVideoInterstitial() { return true; }
};

}  // namespace redoubt
