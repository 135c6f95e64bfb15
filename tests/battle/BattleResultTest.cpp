/*
 * Plays battles to their end and checks what the result popup pays, records and leaves behind. The
 * tests that claim first fix the dial's arrow at a known angle, so the payout does not depend on
 * where a moving arrow happens to be, and then wait for the menu scene. Gold earned in battle is
 * in the balance before the claim; the claim adds the popup's gold times the multiplier.
 */
#include "battle/ui/popups/RewardDial.h"
#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "rules/GameManager.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

// Degrees from the dial's left end.
constexpr float kAtX1_2 = 60, kAtX4 = 170;

class BattleResultTest : public BattleTest {
protected:
    // The balance is cleared after the start and before the earning, so later totals hold this
    // battle's gold alone.
    void EndBattleWith(int gold) {
        StartEmptyBattle();
        GameDatas::Gold.Set(0);
        Battle().EarnGold(gold);
        GameActor::Gm().EndGame();
        game.Wait(0.5);
    }

    RewardDial& StopDialAt(float degrees) {
        auto& dial = game.Widgets("RewardDial").front()->Sibling<RewardDial>();
        dial.Stop();
        dial.Find("arrowCenter").rotation = degrees;
        return dial;
    }
};

TEST_F(BattleResultTest, EveryZoneOfTheDialPaysWhatIsWrittenOnIt) {
    EndBattleWith(0);
    const Vec2 pivot = game.Widgets("arrowCenter").front()->Centre();
    int zones = 0;
    for (Widget* widget : game.Widgets("RewardDial")) {
        const auto* label = dynamic_cast<Label*>(widget);
        if (!label) continue;
        // Taken from the label to the pivot: a label at the far left gives a vector pointing
        // right, in keeping with angles counted from the left end.
        const Vec2 back = pivot - label->Centre();
        const float multiply = StopDialAt(AngleOf(back)).CalculateRewardMultiply();
        EXPECT_EQ("x" + ToText(multiply), label->Text());
        ++zones;
    }
    // Without this count the test would pass if no label were found.
    EXPECT_EQ(zones, 5);
}

TEST_F(BattleResultTest, AClaimInTheGoldenHourPaysDoubleOnceAndLeadsHome) {
    game.Skip(2.5 * 3600);
    EndBattleWith(1000);
    game.Wait(1.5);
    EXPECT_EQ(TextOf("PopupEndGame/txt_gold"), "2000");

    StopDialAt(kAtX1_2);
    game.Tap("OnClickBtnClaim");
    // 1000 from the battle plus 2000 x 1.2 = 2400 from the claim; the second tap must add nothing.
    EXPECT_EQ(GameDatas::Gold(), 3400) << "paid before the coins land";
    game.Tap("OnClickBtnClaim");
    WaitForScene("GameMenu");
    EXPECT_EQ(GameDatas::Gold(), 3400);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::HighestBattleGoldEarned), 2400);
}

TEST_F(BattleResultTest, ALargeMultiplierIsPaidOnlyWhenItIsAccepted) {
    const struct {
        const char* answer;
        int earned, total;
    } cases[] = {
        {"OnClickYes", 100, 500}, {"OnClickX1", 100, 200}, {"OnClickClose", 100, 200}, {"OnClickYes", 0, 0}};
    for (const auto& [answer, earned, total] : cases) {
        SCOPED_TRACE(answer);
        EndBattleWith(earned);
        StopDialAt(kAtX4);
        Tap("OnClickBtnClaim");
        EXPECT_EQ(GameDatas::Gold(), earned);
        game.Tap(answer);
        // A second answer must not pay again: 100 + 4 x 100 stays 500, and 100 + 100 stays 200.
        game.Tap("OnClickYes");
        WaitForScene("GameMenu");
        EXPECT_EQ(GameDatas::Gold(), total);
    }
}

TEST_F(BattleResultTest, AnUnansweredReviveLosesTheRoundButQuittingKeepsIt) {
    StartBattle(3);
    HitTower(1000);
    for (const char* seconds : {"3", "2", "1"}) {
        // Half a second in, the reading falls in the middle of a displayed second, away from the
        // change of digit. The count runs although the time scale is 0.
        game.Wait(0.5);
        EXPECT_EQ(TextOf("PopupRevive/txtTime"), seconds);
        EXPECT_EQ(Time::Scale(), 0);
        game.Wait(0.5);
    }
    game.Wait(1.5);
    EXPECT_EQ(TextOf("PopupEndGame/txt_wave"), "Wave 3");
    EXPECT_FALSE(GameDatas::IsResumeWave(0));
    EXPECT_EQ(GameDatas::ReviveTowerCount(), 5);

    StopDialAt(kAtX1_2);
    Tap("OnClickBtnClaim");
    WaitForScene("GameMenu");
    StartBattle(5);
    for (const char* button : {"BtnSettings", "EndWave", "BtnQuit"}) Tap(button);
    EXPECT_TRUE(CanTap("OnClickBtnClaim"));
    EXPECT_TRUE(GameDatas::IsResumeWave(0));
    EXPECT_EQ(GameDatas::GetWaveInResume(0), 5);
}

TEST_F(BattleResultTest, AReviveAtTheLastMomentIsNotFollowedByALoss) {
    StartEmptyBattle();
    HitTower(1000);
    game.Wait(2.9);
    game.Tap("PopupRevive/BtnContinue");
    // Waits well past the three-second limit, of which 0.1 s was left at the tap.
    game.Wait(2);
    EXPECT_FALSE(GameActor::Gm().isEndGame());
    EXPECT_EQ(Tower().towerData.hpCurrent(), 100);
    EXPECT_EQ(TextOf("txtCountRevive"), "4/5 revives");
}

TEST_F(BattleResultTest, ArenaTimeClimbsTheLadderOnlyWithANewBestWave) {
    constexpr TypeRank kRank = TypeRank::Recruit;
    // Nothing is reset between the passes, so the second, with a best wave of 1 already, must
    // leave the index at 28 and the history at one entry.
    for (const int bestWave : {0, 1}) {
        GameDatas::SetHighestWaveInRank(kRank, bestWave);
        StartArenaBattle(kRank);
        game.Skip(35 * 60);
        GameActor::Gm().EndGame();
        game.Wait(0.5);
        EXPECT_EQ(GameDatas::GetIndexRank(kRank), 28);
        EXPECT_THAT(GameDatas::LoadAllHistoryArenas()->items,
                    testing::ElementsAre(testing::Field(&ItemHistoryArenaData::indexRank, 28)));
        EXPECT_EQ(TextOf("txt_world"), "Rank Recruit");

        StopDialAt(kAtX1_2);
        Tap("OnClickBtnClaim");
        WaitForScene("GameMenu");
    }
}

}  // namespace
}  // namespace redoubt
