/*
 * Takes a promotion from its feed to the closing of its viewer, against a local web server. Offer
 * publishes a feed of one game and requests it, Valdorn fetches the picture and the video, and the
 * ad then becomes current and can be shown. Tests step the engine until a condition holds, since
 * the downloads finish at no fixed step. Files land in a temporary folder that the tests read
 * directly.
 */
#include <fmt/core.h>

#include "engine/core/Base64.h"
#include "engine/input/Screen.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/settings/GameSettings.h"
#include "services/promotion/ConfigStruct.h"
#include "services/promotion/Valdorn.h"
#include "services/promotion/ValdornAdsViewer.h"
#include "support/TempFolder.h"
#include "support/WebServerTest.h"

namespace redoubt::valdornSdk {
namespace {

/// A PNG of 1 by 2 pixels.
constexpr const char* kPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAIAAAAW4yFwAAAADklEQVR4nGOwb7jAAMQAC14DH+wHqJ8AAAAASUVORK5CYII=";

class PromotionTest : public WebServerTest {
protected:
    PromotionTest() {
        Storage::Open(folder.Path());
        // The screen is taller than wide, so the vertical files are the right ones. Picking a
        // horizontal one would ask for a path that isn't served.
        Screen::SetPixelSize({540, 960});
        GameSettings::Instance().promotionHost = host;
        // Notes the clip path at each load, so a test can check both how often an ad was loaded
        // and where its video was.
        Valdorn::onLoaded().Connect([this] { loadedVideos.push_back(Valdorn::adsStruct()->clipUrl); });
        Serve("/picture", *Base64::Decode(kPicture));
        server.Get("/video", [this](const httplib::Request&, httplib::Response& response) {
            ++videoRequests;
            response.set_content("frames", "video/mp4");
        });
    }

    /// Serves a feed of one game, whose landscape files don't exist.
    void Offer(const std::string& image, const std::string& video) {
        // Doubled braces are literal braces to fmt, and the numbered arguments let the host appear
        // several times.
        Serve("/valdorn-ads-data-config.json",
              fmt::format(R"({{"games": [{{"title": "<b>Orchard", "time": 3, "urlIcon": "{0}/picture",
                  "urlImageVertical": "{1}", "urlImageHorizontal": "{0}/missing",
                  "urlVideoVertical": "{2}", "urlVideoHorizontal": "{0}/missing"}}]}})",
                          host, image, video));
        // The routes are registered before the server listens, and the server listens before the
        // request goes out.
        Listen();
        Valdorn::Request();
    }

    TempFolder folder;
    // Atomic because the server's handlers run on its own threads while the test reads the count.
    std::atomic<int> videoRequests = 0;
    std::vector<std::string> loadedVideos;
};

TEST_F(PromotionTest, AnAdBecomesCurrentWithItsVideoStoredAndIsPreparedOnlyOnce) {
    Offer(host + "/picture", host + "/video");
    StepUntil(Valdorn::Loaded);
    EXPECT_EQ(folder.Read("video_0.mp4"), "frames");
    EXPECT_EQ(Valdorn::adsStruct()->largeImage.Size(), Vec2(1, 2));

    Valdorn::Request();
    // The second request announces the ad again, but the video count stays at 1, so the stored
    // file is used instead of another download.
    StepUntil([this] { return loadedVideos.size() == 2; });
    EXPECT_THAT(loadedVideos, testing::Each(folder.Path("video_0.mp4")));
    EXPECT_EQ(videoRequests, 1);
}

TEST_F(PromotionTest, AnAdWhosePictureIsNoPictureNeverBecomesCurrent) {
    // The picture's address serves the video's bytes, which are no image. Both downloads pass
    // through the same handler, hence the wait for a count of 2.
    Offer(host + "/video", host + "/video");
    StepUntil([this] { return videoRequests == 2 && folder.Has("video_0.mp4"); });
    // Fifty more steps give a late, wrong completion the chance to show itself before the test
    // claims there is none.
    StepUntil([steps = 0]() mutable { return ++steps > 50; });
    EXPECT_FALSE(Valdorn::Loaded());
    Valdorn::Show();
    EXPECT_EQ(ValdornAdsViewer::instance(), nullptr);
}

TEST_F(PromotionTest, TheViewerClosesOnlyAfterItsCountdownInRealTime) {
    Offer(host + "/picture", "");
    StepUntil(Valdorn::Loaded);
    int closings = 0;
    Valdorn::onClose().Connect([&closings] { ++closings; });
    // Stops scaled game time. The countdown has to go on regardless, or the viewer could never be
    // closed while the game is paused.
    Time::SetScale(0);

    // The second round checks that the countdown starts afresh and that each showing reports
    // exactly one closing.
    for (int showing = 1; showing <= 2; ++showing) {
        Valdorn::Show();
        ValdornAdsViewer& viewer = *ValdornAdsViewer::instance();
        // The picture of 1 by 2 pixels is enlarged with its proportions kept.
        EXPECT_EQ(viewer.Find<Image>("interstitalImage").Size(), Vec2(960, 1920));
        RunFor(1.5);
        // Showing an ad that is already up must not restart its countdown. After 1.5 and 1.4
        // seconds, 0.1 of the 3 remain, shown as 1 because the label rounds up. A restart would
        // leave 1.6 and show 2.
        Valdorn::Show();
        RunFor(1.4);
        EXPECT_EQ(viewer.Find<Label>("countText").Text(), "1");
        // At 2.9 seconds the button does nothing. At 3.1 the same click closes the viewer.
        viewer.Find<Button>("ButtonExit").Click();
        EXPECT_TRUE(viewer.node.IsActive());

        RunFor(0.2);
        viewer.Find<Button>("ButtonExit").Click();
        EXPECT_FALSE(viewer.node.IsActive());
        EXPECT_EQ(closings, showing);
    }
}

TEST(PromotionFeedTest, AFeedThatMakesNoSenseOffersNothing) {
    // Brackets nested 200,000 deep would exhaust the stack of a parser that recurses without a
    // limit. The feed has to come back empty instead of ending the process.
    const std::string deep =
        R"({"a": )" + std::string(200'000, '[') + std::string(200'000, ']') + R"(, "b": 1})";
    for (const std::string& feed : {std::string(), std::string("{}"), std::string(R"({"games": []})"),
                                    std::string(R"({"games": [{"time": "soon"}]})"), deep}) {
        EXPECT_THAT(ConfigStruct::ParseFeed(feed), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace redoubt::valdornSdk
