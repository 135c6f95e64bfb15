/*
 * Tests how daily quests, challenge missions and rewarded ads record a player's progress. Calls to
 * the managers' static functions feed it in, GameDatas keeps the counts, and events announce what
 * changed. The managers must have been started for progress to be tested, so most tests begin by
 * building them.
 */
#include <set>

#include "engine/storage/DataFiles.h"
#include "engine/time/Clock.h"
#include "framework/language/LanguageManager.h"
#include "rules/WatchAds.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"
#include "rules/progress/SO_DailyQuestManager.h"
#include "state/GameDatas.h"
#include "support/EngineTest.h"
#include "support/EventRecorder.h"

namespace redoubt {
namespace {

class ProgressTest : public EngineTest {
protected:
    ProgressTest() {
        // An hour before midnight, so that advancing by one hour reaches the next day.
        Clock::Simulate(DateTime(2027, 3, 1, 23));
        // The flag is true until home has been visited; false lets progress count.
        GameDatas::IsFirstTimeGoHome.Set(false);
    }

    Node& StartManagers() {
        Node& managers = Build("<node><QuestManager/><EventChallengeManager/></node>");
        RunFor(0.1);
        return managers;
    }

    /// The managers of a run that ends at once.
    void StartAndQuit() {
        StartManagers().Destroy();
        RunFor(0.1);
    }
};

TEST_F(ProgressTest, CountsNothingBeforeTheFirstVisitHome) {
    StartManagers();
    const EventRecorder quests(EventID::OnRefreshClaimDailyGift);
    const EventRecorder missions(EventID::OnRefreshClaimEventChallenge);
    // The same kills are reported under both values of the flag. Only the second pass may count,
    // so the totals are 2 and 3, not 4 and 6, and each event is heard once.
    for (const bool isBeforeHome : {true, false}) {
        GameDatas::IsFirstTimeGoHome.Set(isBeforeHome);
        QuestEventManager::BossKilled(2);
        EventChallengeListenerManager::BossKilled(3);
    }
    EXPECT_EQ(GameDatas::GetTotalQuestDone(DailyQuestType::DestroyBoss), 2);
    EXPECT_EQ(GameDatas::GetProgressMissionChallenge(MissionChallengeType::KillBosses), 3);
    EXPECT_EQ(GameDatas::countDoneQuest(), 1);
    EXPECT_THAT(quests.payloads, testing::ElementsAre(static_cast<int>(DailyQuestType::DestroyBoss)));
    EXPECT_THAT(missions.payloads, testing::ElementsAre(static_cast<int>(MissionChallengeType::KillBosses)));
}

TEST_F(ProgressTest, TheFirstStartOfADayDrawsFiveDifferentQuests) {
    StartAndQuit();
    const auto firstDay = GameDatas::LoadAllQuests().value().items;
    // Marks the quest so that the second start can show that the day's progress is kept, and the
    // next day's start that it is cleared.
    GameDatas::SetTotalQuestDone(DailyQuestType::Upgrade, 9);
    GameDatas::ClaimedQuestReward(DailyQuestType::Upgrade, true);
    StartAndQuit();
    EXPECT_EQ(GameDatas::LoadAllQuests().value().items, firstDay);
    EXPECT_EQ(GameDatas::GetTotalQuestDone(DailyQuestType::Upgrade), 9);

    Clock::Advance(TimeSpan::FromHours(1));
    StartAndQuit();
    EXPECT_EQ(GameDatas::GetTotalQuestDone(DailyQuestType::Upgrade), 0);
    EXPECT_FALSE(GameDatas::IsClaimedQuestReward(DailyQuestType::Upgrade));
    const auto secondDay = GameDatas::LoadAllQuests().value().items;
    std::set<DailyQuestType> kinds;
    for (const ItemDailyQuestData& quest : secondDay) {
        // insert reports false for a kind already seen, so a repeated quest fails here.
        EXPECT_TRUE(kinds.insert(quest.dailyQuestType).second);
        EXPECT_GT(quest.countQuest, 0);
    }
    EXPECT_EQ(kinds.size(), 5u);
}

TEST_F(ProgressTest, TheQuestsGoldFactorReadsNoHigherThanAMilestoneGives) {
    GameDatas::XBonusGoldDailyQuest.Set(1'000'000);
    StartManagers();
    // The limit is taken from the enum, so a new factor needs no change here.
    int highest = 1;
    for (const TypeXBonusGold factor : EnumValues<TypeXBonusGold>())
        highest = std::max(highest, static_cast<int>(factor));
    EXPECT_EQ(GameDatas::XBonusGoldDailyQuest(), highest);
}

TEST_F(ProgressTest, TargetsAreDrawnByTheirWeights) {
    int drawn[5] = {};
    for (int draw = 0; draw < 100'000; ++draw) ++drawn[SO_DailyQuestManager::GetRandomQuest({0, 1, 2, 3, 4})];
    const double percents[] = {20, 30, 30, 15, 5};
    // Dividing 100,000 draws by 1000 gives percents. The tolerance of 0.6 is about four standard
    // deviations for a 30 percent weight, so chance alone rarely fails the test.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(drawn[i] / 1000.0, percents[i], 0.6);
}

TEST_F(ProgressTest, EveryQuestHasATitle) {
    // The title is thrown away; asking for it is what makes a missing text show up in MissingKeys.
    for (const DailyQuestType type : EnumValues<DailyQuestType>()) SO_DailyQuestManager::Title(type, 3);
    EXPECT_THAT(LanguageManager::MissingKeys(), testing::IsEmpty());
}

TEST_F(ProgressTest, APlacementCountsOnceThenRewardsThenReportsThenCloses) {
    StartManagers();
    // A second pair of managers runs beside the first, and one ad must still count once.
    StartManagers();
    std::string steps;
    const auto reward = [&] {
        steps += "reward ";
        // Checked inside the callback, because the counts must already be in place when the reward
        // is given.
        EXPECT_EQ(GameDatas::GetTotalQuestDone(DailyQuestType::WatchAds), 1);
        EXPECT_EQ(GameDatas::GetProgressMissionChallenge(MissionChallengeType::WatchVideoTimes), 1);
    };
    const auto close = [&] {
        steps += "close";
        // The report must already be written when the close callback runs.
        EXPECT_THAT(DataFiles::Read("analytics.jsonl").value(), testing::HasSubstr(R"("place":"revive")"));
    };
    WatchAds::WatchRewardedVideo(reward, close, "revive");
    // Both callbacks have run, once each and in this order, before WatchRewardedVideo returns.
    EXPECT_EQ(steps, "reward close");
}

}  // namespace
}  // namespace redoubt
