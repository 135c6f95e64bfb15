/*
 * Keeps one ad current while the next is on its way. Request downloads the feed, OnFeedArrived
 * picks a game at random and has its ad prepared, and MakeCurrent stores the ad and raises
 * onLoaded. Show hands the current ad to the viewer and requests again.
 */
#include "services/promotion/Valdorn.h"

#include <map>

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "framework/settings/GameSettings.h"
#include "services/net/Downloader.h"
#include "services/promotion/AdPreparation.h"
#include "services/promotion/ValdornAdsViewer.h"

namespace redoubt::valdornSdk {
namespace {

constexpr const char* kFeedPath = "/valdorn-ads-data-config.json";

struct Feed {
    /// By the game's index in the feed.
    std::map<int, ValdornAdsStruct> adsStructs;
    // Points into adsStructs. A map leaves its elements in place as others are added, but erasing
    // this one would leave the pointer dangling.
    const ValdornAdsStruct* adsStruct = nullptr;
    Signal<> onLoaded, onClose;
};

void MakeCurrent(int index, const ValdornAdsStruct& ad) {
    Feed& feed = AppState<Feed>();
    feed.adsStruct = &(feed.adsStructs[index] = ad);
    feed.onLoaded();
}

void OnFeedArrived(std::optional<std::string> json) {
    const std::vector<ConfigStruct> games = ConfigStruct::ParseFeed(json.value_or(""));
    if (games.empty()) return;

    // Not from the rules' stream: when a server answers must not change how a battle goes.
    const int index = Random::Looks().Range(0, static_cast<int>(games.size()));
    const auto& prepared = AppState<Feed>().adsStructs;
    // An ad prepared earlier is used again without another download.
    if (prepared.contains(index)) return MakeCurrent(index, prepared.at(index));
    PrepareAd(games[index], index, std::bind_front(MakeCurrent, index));
}

}  // namespace

void Valdorn::Request() {
    const std::string& host = GameSettings::Instance().promotionHost;
    if (!host.empty()) Downloader::DownloadText(host + kFeedPath, OnFeedArrived);
}

const ValdornAdsStruct* Valdorn::adsStruct() {
    return AppState<Feed>().adsStruct;
}

void Valdorn::Show() {
    if (!Loaded()) return;
    if (!ValdornAdsViewer::instance()) {
        // Made at the first showing and kept under the persistent root. Instantiating it has to
        // set instance(), which is used right after.
        Layout::Instantiate("promotion/ValdornAdsView", Scenes::PersistentRoot());
    } else if (ValdornAdsViewer::instance()->node.IsActive()) {
        return;
    }
    ValdornAdsViewer::instance()->Setup(*adsStruct());
    // Comes after Setup, because the answer may change which ad is current.
    Request();
}

Signal<>& Valdorn::onLoaded() {
    return AppState<Feed>().onLoaded;
}

Signal<>& Valdorn::onClose() {
    return AppState<Feed>().onClose;
}

}  // namespace redoubt::valdornSdk
