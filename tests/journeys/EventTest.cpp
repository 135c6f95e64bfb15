/*
 * Walks through the event popup, where missions pay badges and the shop takes them for currencies,
 * relics, songs and bots. Tests set badges or progress directly in the saved data and then act by
 * taps, reopening the popup or restarting to see what was kept. Relics are looked up by their
 * drawn position: 0 and 1 are the rewards on the missions tab, 2 is the one in the shop.
 */
#include "framework/time/TimeGame.h"
#include "menu/events/EventRelics.h"
#include "rules/ConfigManager.h"
#include "rules/bots/BotCtrl.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {

namespace {

constexpr double kDay = 24 * 60 * 60;
// Counted from 0, so this is the last of the six missions that the first day shows.
constexpr int kLabRow = 5;

class EventTest : public GameTest {
protected:
    void Open() {
        StartAtHome();
        Tap("BtnEvent");
    }

    // Lets the popup take in skipped days without a restart.
    void Reopen() {
        Tap("PopupEvent/btn_close");
        Tap("BtnEvent");
    }

    // Names come in row order, so comparing two lists also compares the order of the missions.
    std::vector<std::string> Missions() {
        std::vector<std::string> names(game.Widgets("txtNameMission").size());
        for (int row = 0; std::string & name : names) name = TextOf("txtNameMission", row++);
        return names;
    }
};

TEST_F(EventTest, AMissionPaysThreeRanksAndThenEnds) {
    // The lab's days are never used up, so only the end of the mission stops it from paying.
    GameDatas::TotalTimeUpgradeLab.Set(100 * kDay);
    Open();
    // Running totals: the three ranks pay 20, 30 and 40 badges.
    for (const float badges : {20, 50, 90}) {
        Tap("ItemMissionChallenge/Claim");
        EXPECT_EQ(GameDatas::Badges(), badges);
    }
    EXPECT_EQ(TextOf("txtRankMission", kLabRow), "3/3");

    Restart();
    // Takes the login mission's progress away, so that it doesn't put up a claim panel of its own
    // and hide what is checked here.
    GameDatas::SetProgressMissionChallenge(MissionChallengeType::LoginDays, 0);
    Tap("BtnEvent");
    EXPECT_TRUE(Shows("panelCompleted"));
    EXPECT_FALSE(Shows("panelClaim"));
}

TEST_F(EventTest, NewDaysRevealMissionsThatOutlastARestartAndAClockSetBack) {
    Open();
    EXPECT_EQ(Missions().size(), 6);
    // The popup is opened after one day and again three days later; the list grows from six to
    // ten.
    game.Skip(kDay);
    Reopen();
    game.Skip(3 * kDay);
    Reopen();
    const std::vector<std::string> missions = Missions();
    EXPECT_EQ(missions.size(), 10);

    // The skips add up: the same date, then 20 days earlier, then back to where it began. The list
    // must be equal each time.
    for (const double days : {0, -20, 20}) {
        game.Skip(days * kDay);
        Restart();
        Tap("BtnEvent");
        EXPECT_EQ(Missions(), missions) << days;
    }
}

TEST_F(EventTest, ARelicStaysClaimableAfterTheBadgesAreSpent) {
    GameDatas::Badges.Set(260);
    Open();
    Tap("OpenTabEventShop");
    Tap("ItemCurrenciesChallenge/Buy");
    // The pack costs 40 of the 260 badges. The first relic must stay within reach with the 220
    // that are left.
    EXPECT_EQ(GameDatas::Badges(), 220);
    EXPECT_EQ(GameDatas::GetDataProfile(IDInfo::TotalGemsEarned), 150);

    Tap("OpenTabMissions");
    // The one within reach is told by its badges alone.
    for (const Widget* reward : game.Widgets("RelicRewardElement"))
        EXPECT_EQ(reward->CurrentLook(), Look::normal);
    // The relic out of reach is tapped first, to show that the tap does nothing.
    Tap("ClaimRelic", 1);
    Tap("ClaimRelic", 0);
    EXPECT_TRUE(GameDatas::IsRelicUnlock(DrawnRelic(0)->typeRelic));
    EXPECT_FALSE(GameDatas::IsRelicUnlock(DrawnRelic(1)->typeRelic));
    EXPECT_TRUE(Shows("PanelClaimedRelic"));
    game.Wait(2.5);
    EXPECT_FALSE(Shows("PanelClaimedRelic"));
}

TEST_F(EventTest, RelicsThatWereNotLeftToDrawAreHidden) {
    const std::vector<TypeRelic>& relics = EnumValues<TypeRelic>();
    // Leaves a single relic to draw, which goes to the missions tab; the second reward and the
    // shop get none.
    for (const TypeRelic relic : relics) {
        if (relic != TypeRelic::HoneyDrop) GameDatas::RelicUnlock(relic);
    }
    Open();
    EXPECT_EQ(game.Buttons("ClaimRelic").size(), 1);
    Tap("OpenTabEventShop");
    EXPECT_FALSE(Shows("ItemRelicChallenge"));
}

TEST_F(EventTest, TheShopSellsRelicsSongsAndSpheres) {
    GameDatas::Badges.Set(2000);
    Open();
    Tap("OpenTabEventShop");
    Tap("ItemRelicChallenge/Buy");
    Tap("ItemSongChallenge/Buy");
    Tap("packCurrenciesSmall/Buy", 3);

    const RelicData relic = *DrawnRelic(2);
    EXPECT_TRUE(GameDatas::IsRelicUnlock(relic.typeRelic));
    EXPECT_TRUE(GameDatas::IsThemeSongUnlock(TypeSong::IntheEnd));
    EXPECT_EQ(GameDatas::CryogenicSphere(), 250);
    // The relic's price depends on its rarity, which the draw decides: 2000 - 700 - 400 - 40 = 860
    // for an epic one, otherwise 1210.
    EXPECT_EQ(GameDatas::Badges(),
              2000 - (relic.typeRarityRelic == TypeRarityRelic::Epic ? 700 : 350) - 400 - 40);
    EXPECT_EQ(game.Buttons("ItemRelicChallenge/Buy").size(), 1);
    EXPECT_EQ(game.Buttons("ItemSongChallenge/Buy").size(), 2);
}

TEST_F(EventTest, ABotOpensItsResearchAndItsStatsStopAtTheirMaximum) {
    // One badge below the price of 3000, so the bot must stay locked.
    GameDatas::Badges.Set(2999);
    Open();
    Tap("OpenTabEventShop");
    Tap("BtnUnlock");
    EXPECT_FALSE(Shows("PropertyUIBot"));

    GameDatas::Badges.Set(3000);
    Tap("BtnUnlock");
    EXPECT_EQ(GameDatas::Badges(), 0);
    EXPECT_TRUE(GameDatas::IsClusterUnlockLabInfor(LabCategory::WORKSHOP_FIRE_AIRCRAFT));
    EXPECT_EQ(game.Buttons("BtnUpgrader").size(), 4);
    EXPECT_TRUE(Shows("PropertyUIBot/btnUnBuy"));

    GameDatas::Badges.Set(5000);
    const SO_Bot_Base& bot = GameActor::Cfg().botCtrl.datas.bots[TypeBot::FireAircaft];
    // Two taps more than there are levels, with badges topped up first, so that the maximum is
    // what stops the upgrades.
    for (int tap = 0; tap < bot.LevelMax()[0] + 2; ++tap) game.Tap("BtnUpgrader");
    EXPECT_EQ(bot.levelDuration(), bot.LevelMax()[0]);
    EXPECT_EQ(TextOf("PropertyUIBot/txt_price"), "Level Max");
}

TEST_F(EventTest, WorksOverAPausedBattle) {
    StartAtHome();
    Tap("BtnPlayGame");
    WaitForScene("GamePlay");
    Tap("BtnSettings");
    Tap("OpenChallenge");
    EXPECT_TRUE(TimeGame::Pause());

    // Far more progress than the first rank needs, so that one claim is certain to be ready.
    EventChallengeListenerManager::Upgrade(1000);
    Tap("ItemMissionChallenge/Claim");
    EXPECT_EQ(TextOf("PopupEvent/BadgeUI/txtCurrency"), "20");
    Tap("PopupEvent/btn_close");
    EXPECT_FALSE(Shows("PopupEvent"));
    // Closing the event popup resumes the battle, although it was opened by way of the settings.
    EXPECT_FALSE(TimeGame::Pause());
}

}  // namespace

}  // namespace redoubt
