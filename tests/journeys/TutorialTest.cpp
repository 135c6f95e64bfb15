/*
 * Plays the tutorial as an obedient newcomer, as someone who quits half way, and as someone who
 * taps the wrong things. The game is polled for what the tutorial currently asks (a text box, a
 * pointing hand or an aim hint), the request is carried out, and the sequence of kinds is compared
 * with the expected one. The full journeys launch the game as new and share its saved progress
 * across restarts, while the later tests cue a single sequence themselves. Several also check the
 * time scale, because a sequence can stop the battle and has to set it going again.
 */
#include <algorithm>

#include "battle/ui/ScreenGamePlay.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Widget.h"
#include "framework/language/LanguageManager.h"
#include "framework/panels/Board_UIs.h"
#include "menu/home/TabCtrlBottom.h"
#include "playtest/FollowTutorial.h"
#include "playtest/ScreenLint.h"
#include "rules/ConfigManager.h"
#include "rules/TutorialCues.h"
#include "support/BattleTest.h"

namespace redoubt {
namespace {

using enum TutorialRequest;
using testing::ElementsAre;
using Requests = std::vector<TutorialRequest>;

// Seconds between two looks at the tutorial, which also give it time to react to a touch.
constexpr double kGlance = 0.35;
// Upper bound on the touches of one Follow, so that a tutorial which keeps asking ends in a failed
// comparison and not in an endless loop.
constexpr int kMostTouches = 60;
constexpr int kLabWave = 30;

/// Whether all of the hand's picture is on the screen.
bool IsHandWhole(GameDriver& game) {
    // The hand must exist, since the first match is used unchecked. Follow calls this only while a
    // hand is pending.
    const Rect hand = game.Widgets("handGraphic/finger/image").front()->CanvasRect();
    return hand.min.x >= 0 && hand.min.y >= 0 && hand.Max().x <= Screen::CanvasSize().x &&
           hand.Max().y <= Screen::CanvasSize().y;
}

/// Does what the tutorial asks until it has been quiet for a second. Returns the kinds of thing it asked.
Requests Follow(GameDriver& game, int mostTouches = kMostTouches) {
    Requests asked;
    const auto asks = [&game] { return PendingRequest(game) != nothing; };
    // WaitUntil gives up after one second without a request, and that is what ends a finished
    // tutorial. A limit of 1 makes this a single touch, which the quitting test relies on.
    for (int touches = 0; touches < mostTouches && game.WaitUntil(asks, 1); ++touches) {
        if (PendingRequest(game) == hand) {
            EXPECT_TRUE(IsHandWhole(game)) << "the hand is cut off by the screen";
        }
        const TutorialRequest request = FollowTutorial(game);
        // Boxes in a row count as one, because a text may need one touch to complete it and
        // another to answer it, and there may be several texts. Touches of box, box, box, hand,
        // hand give box, hand, hand.
        if (request != box || asked.empty() || asked.back() != box) asked.push_back(request);
        game.Wait(kGlance);
    }
    return asked;
}

// Dismisses the text boxes that stand before the wanted request, unless a box is what is wanted.
// Time is added up in steps of kGlance, so the default of 5 seconds means about fifteen looks. The
// assertion leaves only this function when it fails, and the calling test carries on.
void WaitFor(GameDriver& game, TutorialRequest request, double mostSeconds = 5) {
    for (double seconds = 0; PendingRequest(game) != request; seconds += kGlance) {
        ASSERT_LT(seconds, mostSeconds) << "the tutorial never asked for: " << EnumName(request);
        if (PendingRequest(game) == box) FollowTutorial(game);
        game.Wait(kGlance);
    }
}

int PressableButtons(GameDriver& game) {
    return static_cast<int>(std::ranges::count_if(game.Buttons(""), &Button::IsPressable));
}

// The permanent level bought with gold in the menu, not the one that is raised during a battle.
int DamageLevel() {
    return GameDatas::GetLevelUpgraderInforTower(UpgraderID::attack_damage);
}

class TutorialJourney : public GameTest {
protected:
    void ClaimTheLab() {
        GameDatas::SetHighestWaveInWorld(0, kLabWave);
        Tap("BtnMileStones");
        Tap("OnClaimAllReward");
    }

    void ExpectABattleCanBePlayed() {
        // Sequences still due in the menu are finished first, as they would keep the play button
        // out of reach. The second Follow does the same for those of the battle.
        Follow(game);
        Tap("BtnPlayGame");
        WaitForScene("GamePlay");
        Follow(game);
        // A time scale of 0 here would mean that a sequence cut short had left the battle frozen.
        EXPECT_GT(Time::Scale(), 0);
        EXPECT_TRUE(CanTap("BtnSpeed"));
    }
};

TEST_F(TutorialJourney, ANewcomerIsLedThroughAllFiveSequences) {
    WaitForScene("GamePlay");
    WaitFor(game, box);
    // The first box stops the battle while it is read.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Follow(game), ElementsAre(box));

    WaitFor(game, box, 30);
    EXPECT_THAT(Follow(game), ElementsAre(box, hand));
    WaitFor(game, aim, 120);
    EXPECT_THAT(Follow(game), ElementsAre(aim));

    // The battle is left to run until the tower falls, looking once a second for at most 300
    // seconds.
    for (int seconds = 0; !Shows("PopupEndGame"); ++seconds) {
        ASSERT_LT(seconds, 300) << "the first battle never ended";
        game.Wait(1);
    }
    game.Wait(1);
    Tap("OnClickBtnClaim");
    WaitForScene("GameMenu");
    const int level = DamageLevel();
    EXPECT_THAT(Follow(game), ElementsAre(box, hand, box, hand, hand, box, hand));
    // The sequence has the player really buy the upgrade, so the level must rise by one.
    EXPECT_EQ(DamageLevel(), level + 1);
    EXPECT_TRUE(GameDatas::IsFirstClaimOfflineReward());

    ClaimTheLab();
    // Without gold the lab sequence must still reach its last box, so it can't depend on what the
    // player has saved.
    GameDatas::Gold.Set(0);
    EXPECT_THAT(Follow(game), ElementsAre(box, hand, hand, hand, box));
    EXPECT_TRUE(Shows("obj_BgOnline"));

    Restart();
    EXPECT_THAT(Follow(game), testing::IsEmpty()) << "nothing is taught twice";
    EXPECT_TRUE(CanTap("BtnPlayGame"));
}

enum class Stage { battle, home, lab };

/// Quits a stage after that many touches.
class TutorialQuit : public TutorialJourney, public testing::WithParamInterface<std::pair<Stage, int>> {};

TEST_P(TutorialQuit, LeavesAGameThatCanBePlayed) {
    const auto [stage, touches] = GetParam();
    WaitForScene("GamePlay");
    // Restarting during the first battle leads to the menu, where the next sequences begin.
    if (stage != Stage::battle) Restart();
    if (stage == Stage::lab) {
        // The sequences of the menu are played out first, so the touches below count from the
        // start of the lab's.
        Follow(game);
        ClaimTheLab();
    }
    for (int touch = 0; touch < touches; ++touch) {
        ASSERT_TRUE(game.WaitUntil([this] { return PendingRequest(game) != nothing; }, 30));
        // These are single touches, not the merged kinds that Follow returns, so two touches on
        // one text count as two.
        Follow(game, 1);
    }
    Restart();
    // Quitting the battle leaves the sequences of the menu still to come, so silence can be
    // expected only for the later stages.
    if (stage != Stage::battle) {
        EXPECT_THAT(Follow(game), testing::IsEmpty()) << "a sequence cut short came back";
    }
    ExpectABattleCanBePlayed();
}

INSTANTIATE_TEST_SUITE_P(Anywhere, TutorialQuit,
                         testing::Values(std::pair{Stage::battle, 0}, std::pair{Stage::battle, 3},
                                         std::pair{Stage::battle, 10}, std::pair{Stage::home, 1},
                                         std::pair{Stage::home, 4}, std::pair{Stage::home, 8},
                                         std::pair{Stage::lab, 1}, std::pair{Stage::lab, 5}));

/// One sequence at a time, cued by the test, for a player who does not do as they are told.
class TutorialTest : public BattleTest {
protected:
    static TutorialCues& Tutorial() { return *TutorialCues::Current(); }
    std::string Spoken() { return TextOf("txt_Dialog"); }
};

TEST_F(TutorialTest, ATapCompletesTheTextAndOnlyAnotherAnswersIt) {
    const std::string text(LanguageManager::GetText("lab_tut_0"));
    Tutorial().StartTutorialLab();
    // Long enough for the text to have begun and too short for it to be complete. What is shown
    // must be a true beginning of the whole text.
    game.Wait(0.7);
    EXPECT_THAT(text, testing::StartsWith(Spoken()));
    EXPECT_NE(Spoken(), text);
    EXPECT_EQ(PressableButtons(game), 0);

    // The first touch only fills in the rest of the text. After two more seconds the box is still
    // there, so it doesn't go away by itself.
    FollowTutorial(game);
    game.Wait(2);
    EXPECT_EQ(Spoken(), text);
    EXPECT_THAT(LintScreen(), testing::IsEmpty());

    FollowTutorial(game);
    game.Wait(0.4);
    EXPECT_EQ(PendingRequest(game), hand);
}

TEST_F(TutorialTest, SequencesCuedTogetherTakeTurns) {
    StartEmptyBattle();
    // All three are cued before a frame passes. They must run one after the other in the order of
    // the cues, with no request lost or mixed in.
    Tutorial().StartTutorial_buildBase();
    Tutorial().StartTutorial_buildBase1();
    Tutorial().StartTutorial_buildBase2();
    WaitFor(game, box);
    EXPECT_THAT(Follow(game), ElementsAre(box, hand, aim));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Tutorial().isActiveTutorial);
}

TEST_F(TutorialTest, TheFirstUpgradeIsWithinReachWhateverThePlayerDidToTheShop) {
    // Set to buy ten levels at a time, and with no silver below, the upgrade would normally be out
    // of reach. The sequence has to make the purchase possible in spite of both.
    GameDatas::CountBuyXUpgrader.Set(10);
    StartEmptyBattle();
    const std::vector<std::vector<int>> tabTaps{{1}, {0}, {2, 2}, {0, 0}};
    for (const std::vector<int>& taps : tabTaps) {
        SCOPED_TRACE(testing::PrintToString(taps));
        for (const int tab : taps) {
            game.Wait(0.25);
            game.Tap("OnClickBtnTab", tab);
        }
        Battle().SetSliverInGame(0);
        Tutorial().StartTutorial_buildBase1();
        WaitFor(game, hand);
        // Escape must not dismiss the hand, and the button it points at must be the only one that
        // can be pressed.
        game.Escape();
        EXPECT_EQ(PressableButtons(game), 1);
        EXPECT_THAT(Follow(game), ElementsAre(hand));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(TutorialTest, ATabTappedAsTheShopUnfoldsDoesNotHideTheFirstUpgrade) {
    StartEmptyBattle();
    for (const int tab : {2, 2}) {
        game.Wait(0.25);
        game.Tap("OnClickBtnTab", tab);
    }
    const auto levelInBattle = [] {
        return GameActor::Cfg().upgraderCtrl.GetLevelUpgraderIngame(UpgraderID::attack_damage);
    };
    const int level = levelInBattle();
    Tutorial().StartTutorial_buildBase1();
    WaitFor(game, box);
    // The boxes are answered here and not by waiting for the hand, because the stray tap has to
    // land before the hand appears.
    while (PendingRequest(game) == box) {
        FollowTutorial(game);
        game.Wait(kGlance);
    }
    // Late in the unfolding, just before the sequence turns to the attack tab itself.
    game.Wait(0.8);
    game.Tap("OnClickBtnTab", 1);
    EXPECT_THAT(Follow(game), ElementsAre(hand));
    // The touch must have bought the upgrade, which shows that the hand pointed at the real button
    // and not at one on a hidden tab.
    EXPECT_EQ(levelInBattle(), level + 1);
}

TEST_F(TutorialTest, ALessonWaitsForAFallenTowerToBeRevived) {
    StartEmptyBattle();
    Tap("OnClickBtnTab", 0);
    Tutorial().StartTutorial_buildBase1();
    // Returns when no request is pending, after answering any box on the way, so the tower falls
    // in the gap before the hand comes.
    WaitFor(game, nothing);
    HitTower(1e6f);
    game.Wait(1.5);
    // The hand is due by now but must hold back while the popup for reviving is open. It comes
    // only after the player continues.
    EXPECT_EQ(PendingRequest(game), nothing);

    Tap("PopupRevive/BtnContinue");
    EXPECT_THAT(Follow(game), ElementsAre(hand));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, AFingerThatWasAlreadyDownDoesNotDismissTheAimHint) {
    StartEmptyBattle();
    // The finger goes down before the hint is cued and is lifted while it is due. Only a touch
    // begun afterwards may answer it, so the aim request must still be pending at the end.
    game.Press({100, 300});
    Tutorial().StartTutorial_buildBase2();
    game.Wait(0.5);
    game.Release();
    game.Wait(0.5);
    EXPECT_THAT(Follow(game), ElementsAre(aim));
}

TEST_F(TutorialTest, TheHandMakesWayForAPopupAndKeepsADearButtonInViewAndAffordable) {
    // A high level makes the next upgrade expensive, which matters once the gold is taken away
    // below.
    GameDatas::SetLevelUpgraderInforTower(UpgraderID::attack_damage, 20);
    Tutorial().StartTutorial_UpgradeGoldForever();
    WaitFor(game, hand);
    GameActor::Gui().OpenBoard(UiPanelType::PopupSettingsHome);
    game.Wait(0.5);
    // Here Escape closes the settings popup, and the hand must return to its button with all
    // others blocked again.
    game.Escape();
    WaitFor(game, hand);
    EXPECT_EQ(PressableButtons(game), 1);

    FollowTutorial(game);
    WaitFor(game, hand);
    // Gold is emptied in the middle of the sequence, and the player then wanders off to the shop
    // and drags the page. The hand must lead back all the same, and the level going from 20 to 21
    // shows that the purchase went through.
    GameDatas::Gold.Set(0);
    FollowTutorial(game);
    game.Tap("TabCtrlBottom/OnClickTab", TabCtrlBottom::kShop);
    WaitFor(game, hand);
    game.Press({400, 700});
    game.Move({400, 100});
    game.Release();
    game.Wait(0.5);

    EXPECT_THAT(Follow(game), ElementsAre(hand, box, hand));
    EXPECT_EQ(DamageLevel(), 21);
}

TEST_F(TutorialTest, TheHandStaysOnAButtonThatMoves) {
    Tutorial().StartTutorial_UpgradeGoldForever();
    WaitFor(game, hand);
    FollowTutorial(game);
    WaitFor(game, hand);
    // Held by reference across the resize, so that the same two widgets are compared before and
    // after.
    const Widget& button = *game.Widgets("TabCtrlBottom/buttons_tab").front();
    const Widget& pointer = *game.Widgets("TutorialManager/handGraphic").front();
    const Vec2 before = button.Centre();

    // A taller window lowers the bar of pages.
    Screen::SetPixelSize(Screen::PixelSize() * Vec2(1, 1.25f));
    // A single frame is allowed, so the hand has to follow the button directly and not drift after
    // it.
    game.Wait(GameDriver::kFrame);
    EXPECT_NE(button.Centre(), before);
    EXPECT_EQ(pointer.Centre(), button.Centre());
    EXPECT_THAT(Follow(game), ElementsAre(hand, hand, box, hand));
}

}  // namespace
}  // namespace redoubt
