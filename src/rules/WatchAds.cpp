/*
 * Runs the reward at once, inside the call. The overloads with a placement wrap it with counting
 * and reporting, then pass it to the last one, which calls the reward before the close action and
 * skips either when empty.
 */
#include "rules/WatchAds.h"

#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"
#include "services/analytics/GameAnalytics.h"

namespace redoubt {

void WatchAds::WatchRewardedVideo(const Action& reward, std::string_view placement) {
    WatchRewardedVideo(reward, {}, placement);
}

void WatchAds::WatchRewardedVideo(const Action& reward, const Action& close, std::string_view placement) {
    // Capturing by reference works only because the lambda is called before this method returns.
    // It is never empty itself, so the video counts even without a reward.
    const auto countedReward = [&] {
        QuestEventManager::AdsWatched(1);
        EventChallengeListenerManager::AdsWatched(1);
        if (reward) reward();
        GameAnalytics::LogEvent_rewardAds(placement);
    };
    WatchRewardedVideo(countedReward, close);
}

void WatchAds::WatchRewardedVideo(const Action& reward, const Action& close) {
    if (reward) reward();
    if (close) close();
}

}  // namespace redoubt
