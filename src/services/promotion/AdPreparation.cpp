/*
 * Gets an ad ready by fetching its files side by side. PrepareAd fills in the texts, counts the
 * files in a shared Preparation and starts the downloads. Each download passes its bytes to a
 * routine that decodes a picture or stores the video over several frames, then takes one off the
 * count. A file that fails is never counted off, so onReady is not called.
 */
#include "services/promotion/AdPreparation.h"

#include <fmt/core.h>

#include <fstream>
#include <future>

#include "engine/input/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Storage.h"
#include "services/net/Downloader.h"

namespace redoubt::valdornSdk {
namespace {

/// An ad whose files are on their way. The downloads share it.
struct Preparation {
    void FinishFile() {
        // The ad is passed by reference and goes away with the last holder of the preparation, so
        // onReady has to copy what it wants to keep.
        if (--pending == 0) onReady(ad);
    }

    ValdornAdsStruct ad;
    int pending = 0;
    std::function<void(const ValdornAdsStruct&)> onReady;
};

using SharedPreparation = std::shared_ptr<Preparation>;

// The member pointer says which picture of the ad to fill, so the icon and the large image share
// this routine.
Routine DecodePicture(SharedPreparation preparation, std::string bytes, Picture ValdornAdsStruct::*picture) {
    PictureDecoding decoding(std::move(bytes));
    while (!decoding.IsDone()) co_await NextFrame();
    preparation->ad.*picture = decoding.Take();
    if (preparation->ad.*picture) preparation->FinishFile();
}

void FetchPicture(SharedPreparation preparation, const std::string& url, Picture ValdornAdsStruct::*picture) {
    Downloader::Download(url, {}, [preparation, picture](std::optional<std::string> bytes) {
        if (bytes) Downloader::instance()->Run(DecodePicture(preparation, std::move(*bytes), picture));
    });
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing first matters: a full disk may show only when the buffered bytes are written out.
    return static_cast<bool>((file << bytes).flush());
}

Routine StoreVideo(SharedPreparation preparation, std::string path, std::string bytes) {
    // Writes on another thread to keep the frame free; the wait of zero seconds only asks whether
    // it is done. A future from std::async blocks when destroyed, so ending this routine early
    // waits for the write.
    std::future<bool> written = std::async(std::launch::async, WriteFile, path, std::move(bytes));
    while (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    if (!written.get()) co_return;
    preparation->ad.clipUrl = path;
    preparation->FinishFile();
}

void FetchVideo(SharedPreparation preparation, const std::string& url, const std::string& path) {
    Downloader::Download(url, {}, [preparation, path](std::optional<std::string> bytes) {
        if (bytes) Downloader::instance()->Run(StoreVideo(preparation, path, std::move(*bytes)));
    });
}

}  // namespace

void PrepareAd(const ConfigStruct& game, int index, std::function<void(const ValdornAdsStruct&)> onReady) {
    const bool portrait = Screen::PixelSize().y > Screen::PixelSize().x;
    const std::string& image = portrait ? game.urlImageVertical : game.urlImageHorizontal;
    const std::string& video = portrait ? game.urlVideoVertical : game.urlVideoHorizontal;
    const bool hasImage = !image.empty();
    // With no storage folder the video is left out of the count, and the ad becomes ready without
    // it.
    const bool hasVideo = !video.empty() && Storage::Folder();

    const auto preparation = std::make_shared<Preparation>();
    preparation->ad.title = game.title;
    preparation->ad.url = game.urlAndroid;
    preparation->ad.time = game.time;
    // The 1 is the icon, which is fetched for every game; with an image and no video this gives 2.
    // The count must be complete before the first fetch, or an early file could bring it to zero.
    preparation->pending = 1 + hasImage + hasVideo;
    preparation->onReady = std::move(onReady);

    FetchPicture(preparation, game.urlIcon, &ValdornAdsStruct::icon);
    if (hasImage) FetchPicture(preparation, image, &ValdornAdsStruct::largeImage);
    if (hasVideo)
        FetchVideo(preparation, video, Storage::Folder()->PathOf(fmt::format("video_{}.mp4", index)));
}

}  // namespace redoubt::valdornSdk
