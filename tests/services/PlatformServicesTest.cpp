/*
 * Puts a fake back end behind the ad, sign-in and messaging services and checks which calls and
 * events pass between them. The ad and sign-in fixtures give their fake away to a singleton, but
 * keep a pointer to it or share a call log with it, so a test can still see inside. Tests then
 * fire the fake's callbacks or let time pass with RunFor, and compare counts, exact call order or
 * written text.
 */
#include <map>

#include "engine/platform/Device.h"
#include "engine/storage/Storage.h"
#include "services/account/PushNotification.h"
#include "services/account/ServiceManager.h"
#include "services/ads/MediatorAds.h"
#include "services/analytics/AnalyticsLog.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class MediatorAdsTest : public EngineTest {
protected:
    // Counts each request per unit, then lets the base class answer it as usual, so the retry
    // logic under test sees ordinary failures.
    struct CountingService : NoFillAdService {
        void Load(const std::string& unit) override {
            ++loads[unit];
            NoFillAdService::Load(unit);
        }
        std::map<std::string, int> loads;
    };

    MediatorAdsTest() {
        auto owned = std::make_unique<CountingService>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. From
        // then on MediatorAds owns the fake.
        service = owned.get();
        MediatorAds::CreateInstance(std::move(owned));
    }

    CountingService* service;
    const MediatorAdsID units = GameSettings::Instance().adUnits;
};

TEST_F(MediatorAdsTest, FailedLoadsAreRetriedThriceAndOnlyTheInterstitialsBudgetRefills) {
    // The first retry falls between 9.9 and 10.1 seconds, so these two runs bracket it. The next
    // 100 seconds leave room for the remaining retries: one first load plus three retries makes 4,
    // and then the requests stop.
    RunFor(9.9);
    EXPECT_EQ(service->loads[units.rewardID], 1);
    RunFor(0.2);
    EXPECT_EQ(service->loads[units.rewardID], 2);
    RunFor(100);
    EXPECT_EQ(service->loads[units.rewardID], 4);
    EXPECT_EQ(service->loads[units.interstitialID], 4);

    // A rewarded ad that loads and then fails again gets no new tries and stays at 4. Hiding the
    // interstitial asks for the next one with a full budget, one load and three retries, which
    // takes it from 4 to 8.
    service->onEvent(units.rewardID, AdEvent::Loaded);
    service->onEvent(units.rewardID, AdEvent::LoadFailed);
    service->onEvent(units.interstitialID, AdEvent::Loaded);
    service->onEvent(units.interstitialID, AdEvent::Hidden);
    RunFor(100);
    EXPECT_EQ(service->loads[units.rewardID], 4);
    EXPECT_EQ(service->loads[units.interstitialID], 8);
}

TEST_F(MediatorAdsTest, RevenueGoesToAnalytics) {
    const TempFolder folder;
    Storage::Open(folder.Path());
    Engine::Step();
    // A quarter is exact in binary floating point, so the logged value can be matched as the plain
    // text 0.25.
    service->onRevenue({"house", units.rewardID, "REWARDED", 0.25});
    Engine::Step();
    Storage::Commit();
    EXPECT_THAT(folder.Read(std::string(AnalyticsLog::kFile)),
                testing::ContainsRegex(R"(ad_impression.*"value":0.25)"));
}

class ServiceManagerTest : public EngineTest {
protected:
    // Writes each call into the fixture's vector, held by reference, so the log can be read after
    // the manager has taken ownership. The calls that take a callback answer it before they
    // return, which lets a whole chain of requests run within one step.
    struct RecordingService : GamesService {
        RecordingService(std::vector<std::string>& log, bool accept) : calls(log), accepts(accept) {}

        ServiceUser LocalUser() const override { return {"Ada", "1", signedIn}; }
        void Authenticate(OnOutcome onAnswer) override {
            calls.push_back("sign in");
            // The assignment happens before the callback runs, so a callback that asks for
            // LocalUser already sees the new state.
            onAnswer(signedIn = accepts);
        }
        void OpenSavedGame(const std::string& name, OnOutcome onOpened) override {
            calls.push_back("open " + name);
            onOpened(true);
        }
        void ReadSavedGame(const std::string& name, OnBytes onRead) override {
            calls.push_back("read " + name);
            onRead("bytes");
        }
        void ShowLeaderboard(const std::string& board) override { calls.push_back("show " + board); }

        std::vector<std::string>& calls;
        bool accepts, signedIn = false;
    };

    // Each test calls this itself, because the fixture's constructor creates no manager.
    // Reachability is set first so that the manager starts under it, and the short run gives its
    // start-up sign-in time to happen.
    void Start(bool online, bool accepts) {
        Device::Simulate({.culture = {}, .isReachable = online});
        ServiceManager::CreateInstance(std::make_unique<RecordingService>(calls, accepts));
        RunFor(0.1);
    }

    std::vector<std::string> calls;
};

TEST_F(ServiceManagerTest, ASignInReadsTheSavedGameOnce) {
    Start(true, true);
    // ElementsAre compares the whole list in order, so a second read of the saved game would fail
    // here.
    EXPECT_THAT(calls, ElementsAre("sign in", "open GameDatas", "read GameDatas"));
    EXPECT_TRUE(ServiceManager::IsSignInService());
}

TEST_F(ServiceManagerTest, OfflineNothingIsAsked) {
    Start(false, true);
    // An optional tells a callback that answered false from one that was never called, which would
    // leave it empty.
    std::optional<bool> answer;
    ServiceManager::SignInService([&answer](bool success) { answer = success; });
    EXPECT_EQ(answer, false);
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(ServiceManagerTest, ARefusedSignInOpensNothingButStillShowsTheBoards) {
    Start(true, false);
    ServiceManager::instance()->ShowLeaderboardUI("waves");
    RunFor(0.1);
    // One sign-in comes from the start and one from asking for the board. Both are refused, so no
    // saved game is opened, yet the board is still shown.
    EXPECT_THAT(calls, ElementsAre("sign in", "sign in", "show waves"));

    EXPECT_FALSE(ServiceManager::IsSignInService());
    // The fake still reports a user who is not signed in, so it is this setting alone that turns
    // the answer to true.
    GameSettings::Instance().testService = true;
    EXPECT_TRUE(ServiceManager::IsSignInService());
}

using PushNotificationTest = EngineTest;

TEST_F(PushNotificationTest, MessagesAreLoggedButNotTheToken) {
    Build(R"(<node class="PushNotification"/>)");
    Engine::Step();
    auto& messaging = AppState<PushMessaging>();
    // Capturing starts after the node is built and stepped, so the comparison covers just what the
    // two callbacks print.
    testing::internal::CaptureStderr();
    messaging.onToken("d41f-secret");
    messaging.onMessage("news-desk");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Received Registration Token: \nReceived a new message from: news-desk\n");
}

}  // namespace
}  // namespace redoubt
