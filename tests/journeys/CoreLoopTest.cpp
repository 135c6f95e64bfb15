/*
 * Plays battles from the home screen to the end popup by tapping named widgets, then checks what
 * outlives the battle and a restart. The fixture's helpers poll in game time until a popup shows,
 * and lead from the end popup back to the menu. The first test is one long story: its blocks lean
 * on the gold, levels and wave that earlier blocks left, so they can't be reordered. The second
 * keeps hitting the shop while the tower falls and checks that those taps do not answer the
 * popups.
 */
#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TouchHandCtrl.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

// Seconds that one wait for a popup or a wave may take before the test gives up.
constexpr double kLongestBattle = 180;
constexpr double kTapsASecond = 10;
/// As long as the revive offer counts down.
constexpr double kReviveOffer = 3;

/// The game as it is tuned, played by taps alone.
class CoreLoopTest : public GameTest {
protected:
    static int Wave() { return GameActor::GPm()->wavePlaying; }
    static float Damage() { return GameActor::Cfg().upgraderCtrl.GetStatCurrent(UpgraderID::attack_damage); }

    // Looks every half second, so the popup may have been up for almost that long when the loop
    // ends. One that already shows ends the loop without waiting.
    void FightUntil(std::string_view popup) {
        for (double seconds = 0; !Shows(popup); seconds += 0.5) {
            ASSERT_LT(seconds, kLongestBattle) << popup << " never came";
            game.Wait(0.5);
        }
        game.Wait(0.3);
    }

    // The confirmation doesn't come after every claim, so it is tapped just when it can be.
    void ClaimAndGoHome() {
        Tap("OnClickBtnClaim");
        if (CanTap("OnClickYes")) Tap("OnClickYes");
        WaitForScene("GameMenu");
    }
};

TEST_F(CoreLoopTest, GoldFromALostBattleMakesTheNextGoFurtherAndAnInterruptedOneIsResumed) {
    StartAtHome();
    Tap("BtnPlayGame");
    WaitForScene("GamePlay");
    // The baseline for three later checks: a purchase in battle rises above it, the end of the
    // battle returns to it, and a workshop purchase rises above it for good.
    const float firstDamage = Damage();
    Tap("OnclickBtnBuy");
    EXPECT_GT(Damage(), firstDamage);
    while (TextOf("txtTimeSpeed") != "x5") ASSERT_TRUE(game.Tap("BtnSpeed"));

    FightUntil("PopupRevive");
    Tap("PopupRevive/BtnContinue");
    FightUntil("PopupEndGame");
    const int firstWave = Wave();
    // Asked of the battle while its scene is still up; the claim below leaves for the menu.
    const float earned = GameActor::GPm()->GoldInGame();
    const float beforeClaim = GameDatas::Gold();
    ASSERT_GT(earned, 0);
    ClaimAndGoHome();
    EXPECT_GE(GameDatas::Gold(), beforeClaim + earned);
    EXPECT_EQ(Damage(), firstDamage) << "the battle's levels end with it";

    Tap("TabCtrlBottom/OnClickTab", 0);
    // Counts the buy buttons anew at each call, so the same lambda serves before and after the
    // cluster is bought.
    const auto rows = [this] { return game.Widgets("TabUpgraderManager/OnclickBtnBuy").size(); };
    const std::size_t lockedRows = rows();
    Tap("UpgraderClusterUpgradeTab/OnClickBuy");
    EXPECT_TRUE(GameDatas::IsUnlockClusterUpgrader(UpgraderCategory::WORKSHOP_CRETICAL));
    EXPECT_GT(rows(), lockedRows);
    // Buys until a tap leaves the gold as it was, which means that the next level can't be paid
    // for. Starting from -1 makes sure of a first pass.
    for (float gold = -1; gold != GameDatas::Gold();) {
        gold = GameDatas::Gold();
        Tap("TabUpgraderManager/OnclickBtnBuy");
    }
    const float boughtDamage = Damage();
    EXPECT_GT(boughtDamage, firstDamage);

    Tap("TabCtrlBottom/OnClickTab", 2);
    Tap("BtnPlayGame");
    WaitForScene("GamePlay");
    ASSERT_TRUE(game.WaitUntil([] { return Wave() == 2; }, kLongestBattle));
    game.Press({100, 300});
    game.Wait(0.6);
    EXPECT_TRUE(TouchHandCtrl::instance()->isTouchAttack) << "a held finger aims";
    game.Release();
    game.Wait(0.1);
    EXPECT_FALSE(TouchHandCtrl::instance()->isTouchAttack);
    ASSERT_TRUE(game.WaitUntil([] { return Wave() == 3; }, kLongestBattle));
    const float gold = GameDatas::Gold();

    // Restarts in the middle of wave 3, without an end popup, so that the next start has a round
    // to resume.
    Restart();
    EXPECT_EQ(GameDatas::Gold(), gold);
    EXPECT_EQ(Damage(), boughtDamage);
    Tap("PopupResumeGame/BtnResumeRound");
    WaitForScene("GamePlay");
    EXPECT_EQ(TextOf("txt_wave"), "Wave 3");
    EXPECT_EQ(TextOf("txtTimeSpeed"), "x5");

    Tap("OnclickBtnBuy");
    FightUntil("PopupRevive");
    Tap("PopupRevive/BtnContinue");
    FightUntil("PopupEndGame");
    // The levels bought at home must carry the second battle further than the first.
    EXPECT_GT(Wave(), firstWave);
    ClaimAndGoHome();

    Restart();
    EXPECT_FALSE(Shows("PopupResumeGame"));
    EXPECT_GE(GameDatas::GetHighestWaveInWorld(0), firstWave);
}

TEST_F(CoreLoopTest, AFingerTappingTheShopAsTheTowerFallsStillMeetsTheReviveOfferAndThenTheDial) {
    StartAtHome();
    Tap("BtnPlayGame");
    WaitForScene("GamePlay");
    while (TextOf("txtTimeSpeed") != "x5") ASSERT_TRUE(game.Tap("BtnSpeed"));
    const int revives = GameDatas::ReviveTowerCount();

    // The buy buttons in turn, at ten taps a second, whatever has come over them.
    std::optional<double> offered, lost;
    double gold = 0;
    // Goes on tapping for three seconds after the end popup is seen, so that a popup that took
    // those taps would show it. The limit is 4 * 180 * 10 = 7200 taps.
    for (int tap = 0; !lost || Time::RealNow() - *lost < kReviveOffer; ++tap) {
        ASSERT_LT(tap, 4 * kLongestBattle * kTapsASecond) << "the tower never fell";
        // Counted before each tap, since the modulo below needs the present number of rows and
        // must not divide by zero.
        const std::size_t rows = game.Buttons("UpgraderElementUI/OnclickBtnBuy").size();
        ASSERT_GT(rows, 0U);
        game.Tap("UpgraderElementUI/OnclickBtnBuy", static_cast<int>(tap % rows));
        // Two frames are taken off the tenth of a second to leave room for the tap itself.
        game.Wait(1 / kTapsASecond - 2 * GameDriver::kFrame);
        if (!offered && Shows("PopupRevive")) offered = Time::RealNow();
        // The comma keeps both assignments under the condition, so the gold is noted at the moment
        // the popup is first seen.
        if (!lost && Shows("PopupEndGame")) lost = Time::RealNow(), gold = GameDatas::Gold();
        ASSERT_EQ(Scenes::ActiveName(), "GamePlay") << "the end of the battle went by unseen";
    }
    ASSERT_TRUE(offered) << "no revive was offered";
    EXPECT_GE(*lost - *offered, kReviveOffer) << "the offer was answered by taps meant for the shop";
    EXPECT_EQ(GameDatas::ReviveTowerCount(), revives);
    EXPECT_TRUE(Shows("PopupEndGame/RewardDial"));
    EXPECT_EQ(GameDatas::Gold(), gold) << "the gold was claimed by taps meant for the shop";

    Tap("PopupEndGame/OnClickBtnClaim");
    if (CanTap("OnClickX1")) Tap("OnClickX1");
    WaitForScene("GameMenu");
}

}  // namespace
}  // namespace redoubt
