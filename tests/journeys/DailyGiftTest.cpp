/*
 * Opens the daily gift on chosen dates by moving the game's clock, and compares the gold that taps
 * bring with the shared reward table. The fixture unlocks the gift before the home screen loads,
 * and its helpers turn a tap into the difference in gold. The tests cover the seven-day calendar,
 * a damaged saved day, and the chests paid for accumulated points.
 */
#include <cmath>
#include <optional>

#include "menu/gift/DailyRewardSO.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

class DailyGiftTest : public GameTest {
protected:
    DailyGiftTest() {
        GameDatas::isUnlockDailyGift.Set(true);
        StartAtHome();
    }

    // Closes a popup left open by the previous call, since the day is moved on by opening it
    // again. Zero days opens it on the same date.
    void OpenAfter(int days) {
        if (Shows("PopupDailyGift")) Tap("PopupDailyGift/btn_close");
        game.Skip(days * 24 * 3600);
        Tap("BtnDailyReward");
    }
    /// The gold that a tap on the button brings.
    float GoldFrom(std::string_view button) {
        const float before = GameDatas::Gold();
        Tap(button);
        return GameDatas::Gold() - before;
    }
    // Days count from 1 and the table from 0, so day 3 reads entry 2. Day 0 would read before its
    // start.
    static int GoldOfDay(int day) { return DailyRewardSO::Shared().dailyDatas[day - 1].goldRewrad; }
};

TEST_F(DailyGiftTest, TheCalendarMovesOneDayADateAndStartsOverAfterAWeek) {
    OpenAfter(0);
    EXPECT_EQ(GoldFrom("PopupDailyGift/BtnClaimX2"), 2 * GoldOfDay(1));

    Restart();
    OpenAfter(0);
    EXPECT_FALSE(CanTap("PopupDailyGift/BtnClaimNow"));
    EXPECT_FALSE(CanTap("PopupDailyGift/BtnClaimX2"));

    // Nine days away move the calendar by one step, from day 1 to day 2.
    OpenAfter(9);
    EXPECT_EQ(GoldFrom("PopupDailyGift/BtnClaimX2"), 2 * GoldOfDay(2));

    GameDatas::XBonusGoldDailyQuest.Set(5);
    // Days 3 to 7 are opened without claiming: opening alone moves the calendar, and the bonus
    // stays at 5 until the week is over.
    for (int day = 3; day <= 7; ++day) OpenAfter(1);
    EXPECT_EQ(GameDatas::XBonusGoldDailyQuest(), 5);

    OpenAfter(1);
    EXPECT_FALSE(Shows("iconRewardSuccess"));
    EXPECT_EQ(GameDatas::XBonusGoldDailyQuest(), 1);

    OpenAfter(1);
    EXPECT_EQ(GoldFrom("PopupDailyGift/BtnClaimNow"), GoldOfDay(2)) << "last week's doubling is forgotten";
    // One point for each of the three claims: day 1, day 2, and day 2 of the new week.
    EXPECT_EQ(TextOf("PointsTrack/txtPoint"), "3");
}

/// A day that the save lost or spoilt on the gift's own date: the popup opens on the first.
TEST_F(DailyGiftTest, ADayThatNoPlayMakesReadsAsTheFirstOnTheGiftsDate) {
    OpenAfter(0);
    // Zero, a negative day and a missing entry; the empty optional stands for the last.
    for (const std::optional<float> day :
         {std::optional(0.0f), std::optional(-1.0f), std::optional<float>()}) {
        if (day) {
            SavePrefs::SetFloat("CurrentDayDailyReward", *day);
        } else {
            GameDatas::IsCurrentDayDailyReward.Delete();
        }
        OpenAfter(0);
        EXPECT_EQ(TextOf("PopupDailyGift/txtReward"), std::to_string(GoldOfDay(1))) << day.value_or(NAN);
    }
    OpenAfter(1);
    EXPECT_EQ(GoldFrom("PopupDailyGift/BtnClaimNow"), GoldOfDay(1)) << "a lost day starts the week again";
}

TEST_F(DailyGiftTest, ChestsGrowWithTheWorldAndFillAgainWhenThePointsStartOver) {
    const DailyRewardSO& table = DailyRewardSO::Shared();
    // Takes a mark and its chest from the table, so retuned rewards don't break the test.
    const auto [mark, chest] = *table.accumulateDatas.begin();
    const float factor = table.GetGoldBonusWorld(WorldType::WORLD2);
    const float stones = GameDatas::PowerStone();
    GameDatas::SetHighestWorld(1);
    GameDatas::SetAccumulateDailyReward(30);

    OpenAfter(0);
    EXPECT_EQ(GoldFrom("AccumulateDailyReward"), chest.gold * factor);
    // A second tap brings nothing, as the chest has been paid.
    EXPECT_EQ(GoldFrom("AccumulateDailyReward"), 0);
    EXPECT_EQ(GameDatas::PowerStone(), stones + std::trunc(chest.powerstone * factor));

    EXPECT_EQ(GoldFrom("PopupDailyGift/BtnClaimNow"), GoldOfDay(1) * factor);
    // The claim takes the points from 30 back to 0 and also clears the record of opened chests,
    // which is why the same chest pays again at its mark below.
    EXPECT_EQ(TextOf("PointsTrack/txtPoint"), "0");
    EXPECT_EQ(GoldFrom("AccumulateDailyReward"), 0);

    GameDatas::SetAccumulateDailyReward(mark);
    EXPECT_EQ(GoldFrom("AccumulateDailyReward"), chest.gold * factor);
}

}  // namespace
}  // namespace redoubt
