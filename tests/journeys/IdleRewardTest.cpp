/*
 * Checks what the idle chest pays and how its seconds are counted while the game runs, is closed,
 * or has its clock moved. One helper passes time with the game closed and the other with it open.
 * Setting IsFirstClaimOfflineReward to true marks the first claim as done; without it a claim pays
 * at once and skips the popup. The last test covers the timed gold bonus in battle.
 */
#include "menu/idle/IdleReward.h"

#include "engine/time/Clock.h"
#include "framework/time/TimeGame.h"
#include "state/GameDatas.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

constexpr int kHour = 3600;

class IdleRewardTest : public GameTest {
protected:
    void StayAway(double seconds) {
        game.Skip(seconds);
        Restart();
    }
    // Four hours fill the chest; the extra second lets the running game notice that the clock has
    // moved.
    void FillUp() {
        game.Skip(4 * kHour);
        game.Wait(1.1);
    }
};

TEST_F(IdleRewardTest, PaysByTimeAndProgress) {
    struct Case {
        int world, bestWave, seconds, gold, gems, stones;
    };
    GameDatas::IsFirstClaimOfflineReward.Set(true);
    // The cases sit on both sides of each step. Gold runs at 63 an hour, rounded down: 1800 s give
    // 31.5, so 31. Gems come each half hour up to 3, and power stones each full hour.
    for (const Case& c : {Case{0, 0, 1799, 31, 0, 0},
                          {0, 0, 1800, 31, 1, 0},
                          {0, 0, 3599, 62, 1, 0},
                          {0, 0, 3600, 63, 2, 1},
                          {0, 0, 10800, 189, 3, 3},
                          {0, 0, 14400, 252, 3, 4},
                          {0, 9, 14400, 277, 3, 4},
                          {0, 150, 14400, 2562, 3, 4},
                          {1, 50, 14400, 1068, 3, 4}}) {
        SCOPED_TRACE(testing::Message() << "wave " << c.bestWave << ", " << c.seconds << " s");
        GameDatas::SetHighestWorld(c.world);
        GameDatas::SetHighestWaveInWorld(c.world, c.bestWave);
        EXPECT_EQ(IdleReward::GetRewardGold(c.seconds), c.gold);
        EXPECT_EQ(IdleReward::GetRewardGem(c.seconds), c.gems);
        EXPECT_EQ(IdleReward::GetRewardPowerStone(c.seconds), c.stones);
    }
}

TEST_F(IdleRewardTest, CountsEachSecondOnce) {
    GameDatas::IsFirstClaimOfflineReward.Set(true);
    StartAtHome();
    // The moment from which the chest has been filling, worked out from the last save and the
    // seconds counted by then.
    const DateTime start = GameDatas::TimeSave().AddSeconds(-GameDatas::SecondsAccumulate());

    StayAway(kHour);
    // Opens and closes the popup without taking the reward, which must neither lose seconds nor
    // count them twice.
    for (int i = 0; i < 3; ++i) {
        Tap("OnClickBtnClaim");
        game.Wait(1.3);
        Tap("PopupClaimReward/btn_close");
    }
    EXPECT_NEAR(GameDatas::SecondsAccumulate(), (Clock::Now() - start).TotalSeconds(), 2);

    StayAway(30 * kHour);
    EXPECT_EQ(GameDatas::SecondsAccumulate(), 4 * kHour);
    EXPECT_EQ(TextOf("RewardTimeHome/txt_time"), "Claim");

    // Set back by 30 hours, the count starts again near zero; it must not go negative or stay
    // full.
    StayAway(-30 * kHour);
    EXPECT_THAT(GameDatas::SecondsAccumulate(), testing::AllOf(testing::Ge(1), testing::Le(10)));
}

TEST_F(IdleRewardTest, AChestOnShowKeepsFillingWhenTheClockIsSetBack) {
    GameDatas::SecondsAccumulate.Set(kHour);
    StartAtHome();
    const int before = GameDatas::SecondsAccumulate();
    game.Skip(-2 * kHour);
    game.Wait(5);
    // Five seconds of play add about four to the count, and the two hours set back take nothing
    // away.
    EXPECT_NEAR(GameDatas::SecondsAccumulate(), before + 4, 1);
}

TEST_F(IdleRewardTest, TheFirstClaimPaysAtOnce) {
    StartAtHome();
    const float gold = GameDatas::Gold();
    FillUp();
    Tap("OnClickBtnClaim");

    EXPECT_FALSE(Shows("PopupClaimReward"));
    EXPECT_EQ(GameDatas::Gold(), gold + 235);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::TotalGoldEarned), 235);
    EXPECT_EQ(GameDatas::GetTotalQuestDone(DailyQuestType::ClaimFreeGems), 1);
    EXPECT_EQ(TextOf("RewardTimeHome/txt_gem"), "0");
}

TEST_F(IdleRewardTest, DoublesTwiceADay) {
    GameDatas::IsFirstClaimOfflineReward.Set(true);
    StartAtHome();
    const float gold = GameDatas::Gold(), stones = GameDatas::PowerStone();
    Tap("OnClickBtnClaim");
    // The popup stays open through both rounds: its button must be off while the chest is empty
    // and come on when it fills.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(CanTap("PopupClaimReward/BtnClaimX2")) << "the chest is empty";
        FillUp();
        Tap("PopupClaimReward/BtnClaimX2");
    }
    // A full chest holds 252 gold and 4 stones, so a doubled claim brings 504 and 8.
    EXPECT_EQ(GameDatas::Gold(), gold + 2 * 504);
    EXPECT_EQ(GameDatas::PowerStone(), stones + 2 * 8);

    StayAway(4 * kHour);
    Tap("OnClickBtnClaim");
    EXPECT_FALSE(CanTap("PopupClaimReward/BtnClaimX2"));
    Tap("PopupClaimReward/BtnClaimNow");
    EXPECT_EQ(GameDatas::Gold(), gold + 2 * 504 + 252);

    // Sixteen hours have now passed since the start, against twelve at the refused claim, so the
    // test needs a clock that starts between 8 and 12.
    FillUp();
    EXPECT_TRUE(CanTap("PopupClaimReward/BtnClaimX2")) << "midnight has passed";
}

using BonusGoldTest = BattleTest;

TEST_F(BonusGoldTest, EachClaimLastsLongerUpToTwoHours) {
    GameDatas::TimeBonusGold.Set(105);
    StartEmptyBattle();
    Tap("btnMenuSetting");
    // The length grows with each claim but stops at 120 minutes. The three hours skipped outlast
    // the bonus, so each target time is measured from a fresh start.
    for (const int minutes : {105, 120, 120}) {
        Tap("BonusReward");
        EXPECT_EQ(TextOf("txtTimeBonus"), "+" + std::to_string(minutes) + " MIN");
        Tap("PopupBonusGold/BtnClaimNow");

        EXPECT_NEAR((GameDatas::timeTargetBonusGold() - Clock::Now()).TotalMinutes(), minutes, 0.1);
        EXPECT_FALSE(TimeGame::Pause());
        game.Skip(3 * kHour);
    }
}

}  // namespace
}  // namespace redoubt
