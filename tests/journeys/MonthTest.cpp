/*
 * Plays a month of daily visits to check that quests, gifts, the event and the arena keep to their
 * calendars. A day starts with Launch, which moves the clock and restarts the game, and then goes
 * through the visits in a fixed order. The state of one day is the ground for the next, so days
 * can't be skipped or reordered. The relics offered and the changes of rank are gathered on the
 * way and judged at the end.
 */
#include <set>

#include "engine/time/Clock.h"
#include "menu/arena/ArenaSeason.h"
#include "menu/events/EventRelics.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {

namespace {

constexpr int kDays = 31;
constexpr int kCycleDays = 14;

/// A player who starts the game at eight on every evening of March 2027, whose first day is a Monday.
class MonthTest : public GameTest {
protected:
    MonthTest() {
        SkipTutorial();
        GameDatas::isUnlockDailyGift.Set(true);
        GameDatas::IsUnlockFeatureArena.Set(true);
    }

    void Launch(int day) {
        // A few minutes later every day, so that two weeks have really passed on the fifteenth.
        game.Skip((DateTime(2027, 3, day, 20, day) - Clock::Now()).TotalSeconds());
        Restart();
    }

    void Leave(std::string_view popup) {
        if (Shows(popup)) Tap(std::string(popup) + "/btn_close");
    }

    void DoQuests() {
        // Read before the popup opens, so these are the quests that the restart drew for the new
        // day.
        const std::vector<ItemDailyQuestData> quests = GameDatas::LoadAllQuests()->items;
        Tap("BtnDailyQuest");
        EXPECT_FALSE(CanTap("BeginnerQuestElement/OnClaim")) << "yesterday's progress is gone";
        Leave("PopupBeginerQuest");

        for (const ItemDailyQuestData& quest : quests)
            GameDatas::SetTotalQuestDone(quest.dailyQuestType, quest.countQuest);
        const float gold = GameDatas::Gold();
        Tap("BtnDailyQuest");
        Tap("BeginnerQuestElement/OnClaim");
        EXPECT_GT(GameDatas::Gold(), gold);
        Leave("PopupBeginerQuest");
    }

    void TakeGift(int day) {
        const float gold = GameDatas::Gold();
        Tap("BtnDailyReward");
        // The gifts run in weeks: day 7 gives 7 and day 8 starts again at 1.
        EXPECT_EQ(GameDatas::IsCurrentDayDailyReward(), (day - 1) % 7 + 1);
        Tap("PopupDailyGift/BtnClaimNow");
        EXPECT_GT(GameDatas::Gold(), gold);
        Leave("PopupDailyGift");
    }

    void VisitEvent(int day) {
        // Day 15 gives 0 again. Beside 6 fixed missions, two more appear per day up to 16: day 5
        // shows 6 + 8 = 14, and day 15 shows 6 + 2 = 8.
        const int dayOfCycle = (day - 1) % kCycleDays;
        // Only the very first day reveals no missions.
        const int revealed = std::min(16, 2 * (day <= kCycleDays ? dayOfCycle : dayOfCycle + 1));
        Tap("BtnEvent");
        EXPECT_EQ(game.Widgets("txtNameMission").size(), 6 + revealed);
        // The welcome marks a new cycle, so it is due on days 15 and 29 but not on day 1.
        EXPECT_EQ(Shows("panelWealComeEvent"), day > 1 && dayOfCycle == 0);
        // The login mission is open on the first day of a cycle and complete on the fourteenth.
        // The days between are not checked.
        if (dayOfCycle == 0 || dayOfCycle == kCycleDays - 1) {
            EXPECT_EQ(GameDatas::IsCompletedMissionChallenge(MissionChallengeType::LoginDays),
                      dayOfCycle > 0);
        }
        while (CanTap("ItemMissionChallenge/Claim")) game.Tap("ItemMissionChallenge/Claim");
        relicsOffered.insert(DrawnRelic(0)->typeRelic);
        Leave("PopupEvent");
    }

    void VisitArena(int day) {
        // With the first a Monday, these are the Mondays and Thursdays.
        const bool isOpen = day % 7 == 1 || day % 7 == 4;
        Tap("BtnArena");
        if (Shows("panelRewardEndArena")) Tap("Claimed");
        EXPECT_EQ(Shows("lockArena"), !isOpen);
        if (isOpen) {
            // FightArena leaves 0 behind, so finding 5 shows that a new event fills them up again.
            EXPECT_EQ(GameDatas::Tourament(), 5);
            FightArena(day);
        }
        // A rank is noted when it differs from the last one, so the list holds the changes and not
        // the days.
        if (ranks.back() != ArenaSeason::Rank()) ranks.push_back(ArenaSeason::Rank());
        Leave("PopupArena");
    }

    /// Comes back an hour earlier on the same evening, which is no new day for anything.
    void SetTheClockBack() {
        const std::vector<ItemDailyQuestData> quests = GameDatas::LoadAllQuests()->items;
        const int giftDay = GameDatas::IsCurrentDayDailyReward();
        Tap("BtnEvent");
        const std::size_t missions = game.Widgets("txtNameMission").size();
        Leave("PopupEvent");

        // The day's visits have claimed what there was, so a gift or mission that can be claimed
        // now would have been given out twice.
        game.Skip(-60 * 60);
        Restart();
        EXPECT_EQ(GameDatas::LoadAllQuests()->items, quests);
        Tap("BtnDailyReward");
        EXPECT_EQ(GameDatas::IsCurrentDayDailyReward(), giftDay);
        EXPECT_FALSE(CanTap("PopupDailyGift/BtnClaimNow"));
        Leave("PopupDailyGift");
        Tap("BtnEvent");
        EXPECT_EQ(game.Widgets("txtNameMission").size(), missions);
        EXPECT_FALSE(CanTap("ItemMissionChallenge/Claim"));
        Leave("PopupEvent");
    }

    /// Wins the first two events and is last in all the others.
    static void FightArena(int day) {
        // Stores the outcome of an event without a battle being played. Place 1 on days 1 and 4
        // earns two promotions.
        GameDatas::Tourament.Set(0);
        GameDatas::StartBattleArena(true);
        GameDatas::TotalArenaRankPlay.Add(1);
        GameDatas::SetIndexRank(ArenaSeason::Rank(), day <= 4 ? 1 : GameDatas::kLadderPlaces);
    }

    std::set<TypeRelic> relicsOffered;
    std::vector<TypeRank> ranks{TypeRank::Recruit};
};

TEST_F(MonthTest, EveryLiveEventKeepsItsCalendar) {
    // Stops at the first day that fails, since the following days build on it.
    for (int day = 1; day <= kDays && !HasFailure(); ++day) {
        SCOPED_TRACE("March " + std::to_string(day));
        Launch(day);
        DoQuests();
        TakeGift(day);
        VisitEvent(day);
        VisitArena(day);
        if (day == 10) SetTheClockBack();
    }
    EXPECT_GT(relicsOffered.size(), 1);
    using enum TypeRank;
    // Two wins lead up to Sergeant and the first last place back to Private. The last places after
    // that change nothing more.
    EXPECT_EQ(ranks, (std::vector{Recruit, Private, Sergeant, Private}));
}

}  // namespace

}  // namespace redoubt
