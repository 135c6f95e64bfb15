/*
 * Starts the home screen from prepared saves and checks which popups, worlds and features it
 * offers. Flags about the first visit, the worlds reached and an interrupted round are written
 * before the menu loads, since they decide what it shows on arrival. Worlds count from 0 in the
 * save and from 1 on the screen.
 */
#include "engine/scene/Scenes.h"
#include "framework/panels/Board_UIs.h"
#include "menu/home/TabCtrlBottom.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

class HomeJourney : public GameTest {
protected:
    static constexpr double kDay = 24 * 3600;

    // Writes the four entries of a battle cut short: the world's resume flag and wave, the world
    // to offer, and the switch for the welcome popup.
    static void InterruptBattle(int world, int wave) {
        GameDatas::ResumeWave(world, true);
        GameDatas::SetWaveInResume(world, wave);
        GameDatas::SetWorldInResume(world);
        GameDatas::ActiveWelcomeBack(true);
    }
};

TEST_F(HomeJourney, TheFirstVisitEndsTheFirstBattlesPhase) {
    SkipTutorial();
    GameDatas::SetDataUpgraderTowerTutorial();
    GameDatas::IsResetData.Set(false);
    GameDatas::IsFirstTimeGoHome.Set(true);
    GameDatas::IsTut_PlayDemo.Set(true);
    // An interrupted round is saved as well, so that the missing popup below means it was held
    // back, not that there was nothing to offer.
    InterruptBattle(0, 3);
    WaitForScene("GameMenu");

    EXPECT_FALSE(Shows("PopupResumeGame"));
    EXPECT_FALSE(GameDatas::IsFirstTimeGoHome());
    EXPECT_FALSE(GameDatas::IsTut_PlayDemo());
    EXPECT_EQ(GameDatas::GetLevelUpgraderInforTower(UpgraderID::attack_damage), 1);

    // The first visit discards the round for good; a second start must not bring the offer back.
    Restart();
    EXPECT_FALSE(Shows("PopupResumeGame"));
}

TEST_F(HomeJourney, LoginDaysAreCountedAndTheBeginnerPeriodEndsForGood) {
    StartAtHome();
    // Each skip counts from the visit before, so the visits fall 0.1, 2.1, 3.1 and 1.1 days after
    // the start. Two days away add one login day, and a clock set back adds one too, without
    // bringing the beginner's tasks back.
    const struct {
        double daysLater;
        int loginDays;
        bool hasTasks;
    } visits[] = {{0.1, 1, true}, {2, 2, true}, {1, 3, false}, {-2, 4, false}};

    for (const auto& visit : visits) {
        game.Skip(visit.daysLater * kDay);
        Restart();
        EXPECT_EQ(GameDatas::CountDaysLogin(), visit.loginDays);
        EXPECT_EQ(CanTap("BtnQuestsReward"), visit.hasTasks) << "on day " << visit.loginDays;
    }
}

TEST_F(HomeJourney, TheChooserStaysAmongTheWorldsReached) {
    GameDatas::SetHighestWorld(1);
    GameDatas::SetHighestWaveInWorld(0, 104);
    StartAtHome();
    Tap("WorldPanelHome/Next");
    EXPECT_EQ(TextOf("txtWorld"), "World 2");
    EXPECT_EQ(TextOf("txtHighWaveInWorld"), "Highest wave ...");

    Tap("WorldPanelHome/Previous");
    // The second tap has no world to go back to and must leave the first one chosen.
    Tap("WorldPanelHome/Previous");
    EXPECT_EQ(GameDatas::CurrentWorld(), 0);
    EXPECT_EQ(TextOf("txtHighWaveInWorld"), "Highest wave 104");

    game.Press({400, 330});
    // Drags to the left in steps, from 400 to 110, which turns to the next world as the button
    // did.
    for (const float x : {330.0f, 200.0f, 110.0f}) game.Move({x, 330});
    game.Release();
    EXPECT_EQ(GameDatas::CurrentWorld(), 1);

    Tap("BtnPlayGame");
    WaitForScene("GamePlay");
}

TEST_F(HomeJourney, WelcomeBackOffersTheWorldThatWasCutShort) {
    // One world further than the interrupted one, so that the popup can't pass by naming the
    // highest world.
    GameDatas::SetHighestWorld(2);
    InterruptBattle(1, 42);
    StartAtHome();
    EXPECT_EQ(TextOf("PopupResumeGame/txtWorld"), "World 2");
    EXPECT_EQ(TextOf("PopupResumeGame/txtWave"), "Wave 42");

    Tap("BtnResumeRound");
    EXPECT_TRUE(GameActor::Gm().isResumeWave);
    EXPECT_EQ(GameDatas::CurrentWorld(), 1);
}

TEST_F(HomeJourney, StartingOverDropsTheSavedRound) {
    InterruptBattle(0, 12);
    StartAtHome();
    // Closing the popup decides nothing: Play still asks, and ending the round there is what drops
    // it.
    Tap("PopupResumeGame/Close");
    Tap("BtnPlayGame");
    Tap("BtnEndRound");
    WaitForScene("GamePlay");

    EXPECT_FALSE(GameDatas::IsResumeWave(0));
    EXPECT_FALSE(GameActor::Gm().isResumeWave);
}

TEST_F(HomeJourney, TheArenaReopensWithTheTopBarEvenOverAPopupThatHidIt) {
    StartAtHome();
    GameActor::Gm().isBattleArena = true;
    // The arena opens a while after the menu loads. Another popup is opened in that gap, and the
    // top bar must still come back with the arena.
    Scenes::Load("GameMenu");
    game.Wait(0.5);
    EXPECT_FALSE(Shows("PopupArena"));

    game.Tap("BtnInfo");
    game.Wait(1);
    EXPECT_TRUE(Shows("PopupArena"));
    EXPECT_TRUE(Shows("TopUI_Currency/TouramentUI"));
}

TEST_F(HomeJourney, LockedFeaturesOpenNothing) {
    StartAtHome();
    for (const int page : {TabCtrlBottom::kCards, TabCtrlBottom::kLab}) Tap("OnClickTab", page);
    EXPECT_EQ(TabCtrlBottom::instance()->IndexTab, TabCtrlBottom::kHome);

    for (const char* button : {"BtnDailyReward", "BtnLuckyDraw", "BtnArena", "DropDownChallenge", "BtnRank"})
        Tap(button);
    EXPECT_FALSE(Shows("panelNoti"));
    // The one button here that does open something, which shows that the taps reach the screen.
    Tap("BtnNewTextX2");
    EXPECT_TRUE(CanTap("PopupNewText/Close"));
}

TEST_F(HomeJourney, EachScreenStillToComeHasATitleALineAndAClose) {
    StartAtHome();
    for (const auto& [id, name] : {std::pair{UiPanelType::PopupAchievement, "PopupAchievement"},
                                   {UiPanelType::PopupFlipImage, "PopupFlipImage"},
                                   {UiPanelType::PopupNewText, "PopupNewText"},
                                   {UiPanelType::PopupRanking, "PopupRanking"}}) {
        SCOPED_TRACE(name);
        GameActor::Gui().OpenBoard(id);
        game.Wait(0.5);
        // A string object, because two plain character pointers can't be joined with +.
        const std::string panel = name;
        EXPECT_THAT(TextOf(panel + "/txt_title"), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(TextOf(panel + "/popup/label"), testing::Not(testing::IsEmpty()));
        Tap(panel + "/Close");
        EXPECT_FALSE(Shows(panel));
    }
}

}  // namespace
}  // namespace redoubt
