/*
 * Plays the arena from the player's side: waiting for the doors, browsing prizes, fighting,
 * reading the history and collecting a prize. The fixture unlocks the feature before the home
 * screen starts, and time is moved by skipping the game's clock. Some tests write ranks and places
 * straight into GameDatas to avoid playing whole battles, then check what the screens show and
 * what was paid.
 */
#include "battle/flow/GamePlayManager.h"
#include "engine/time/Clock.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {

namespace {

constexpr double kHour = 60 * 60;

class ArenaTest : public GameTest {
protected:
    ArenaTest() {
        GameDatas::IsUnlockFeatureArena.Set(true);
        StartAtHome();
    }

    void OpenInTheEvening() {
        // Skipping ten hours from the start lands on Monday evening, after the doors have opened.
        game.Skip(10 * kHour);
        Tap("BtnArena");
    }
};

TEST_F(ArenaTest, TheDoorsOpenWhileThePlayerWaits) {
    GameDatas::user_name.Set("Ada");
    GameDatas::Tourament.Set(2);
    Tap("BtnArena");
    EXPECT_FALSE(CanTap("BtnBattle"));
    Tap("BtnViewAllPrizes");
    Tap("viewAllPrizesArena/BtnBattle");
    // The prize view has a battle button too; while the arena is closed it must not spend a
    // ticket.
    EXPECT_EQ(GameDatas::Tourament(), 2);
    Tap("viewAllPrizesArena/Close");

    game.Skip(9 * kHour);
    // Gives the popup, which was open all along, time to notice the opening and show the refilled
    // tickets.
    game.Wait(1);
    EXPECT_TRUE(CanTap("BtnBattle"));
    EXPECT_EQ(TextOf("TouramentUI/txtCurrency"), "5");
    Tap("PopupArena/btn_close");
    EXPECT_FALSE(Shows("TouramentUI"));
}

TEST_F(ArenaTest, ThePrizeTablesShowThePlayersBandAsAnyOther) {
    GameDatas::SetHighestRank(static_cast<int>(TypeRank::Captain));
    GameDatas::SetIndexRank(TypeRank::Captain, 10);
    OpenInTheEvening();
    Tap("BtnPrizes");
    // The index picks the row, so the rank's number serves as its position in the list.
    Tap("PrizesElement/OnClick", static_cast<int>(TypeRank::Captain));
    std::vector<Widget*> bands = game.Widgets("content/ItemPrizesArea");
    // The search also returns widgets inside each band; just the bands themselves are to be
    // counted.
    std::erase_if(bands, [](const Widget* part) { return part->node.Name() != "ItemPrizesArea"; });
    ASSERT_EQ(bands.size(), 10);
    for (const Widget* band : bands) EXPECT_EQ(band->CurrentLook(), Look::normal);
}

TEST_F(ArenaTest, ANamedPlayerSpendsOneTicketAndComesBackHigherOnTheLadder) {
    OpenInTheEvening();
    Tap("BtnBattle");
    game.Type("Ada");
    Tap("obj_ChangeName/Confirm");
    // Pressed twice in a row to prove that one battle costs one ticket, leaving 4 of the 5.
    game.Tap("BtnBattle");
    game.Tap("BtnBattle");
    WaitForScene("Arena");
    EXPECT_EQ(GameDatas::Tourament(), 4);

    ASSERT_TRUE(game.WaitUntil([] { return GameActor::GPm()->wavePlaying > 0; }, 10));
    game.Skip(35 * 60);
    GameActor::Gm().EndGame();
    ASSERT_TRUE(game.WaitUntil([this] { return CanTap("PopupEndGame/OnClickBtnClaim"); }, 5));
    Tap("PopupEndGame/OnClickBtnClaim");
    WaitForScene("GameMenu");
    game.Wait(1.5);
    // Rows count from zero, so index 27 is place 28, the one named in the history below.
    EXPECT_EQ(TextOf("ItemRankArena/txtName", 27), "Ada");

    for (int visit = 0; visit < 2; ++visit) {
        GameDatas::SaveAllHistoryArena({TypeRank::Recruit, 9, Clock::Now().ToRoundTrip(), 20});
        Tap("viewAllPrizesArena/BtnHistory");
        // The battle left one entry and each visit adds another before opening, so the list holds
        // 2 and then 3. A list that kept its old rows would show more.
        EXPECT_EQ(game.Widgets("ItemHistoryArena/txtDate").size(), 2 + visit);
        EXPECT_EQ(TextOf("ItemHistoryArena/txtDate"), "1/3/2027");
        EXPECT_EQ(TextOf("ItemHistoryArena/txtDesc"), "You finished in place 28");
        Tap("historyArena/Close");
    }
}

TEST_F(ArenaTest, AnEventPaysItsPrizeOnceThroughRestartsAndTheNextOpening) {
    GameDatas::user_name.Set("Ada");
    OpenInTheEvening();
    // Stands in for a battle: an arena begun, one play counted, and a third place among the
    // recruits.
    GameDatas::StartBattleArena(true);
    GameDatas::TotalArenaRankPlay.Add(1);
    GameDatas::SetIndexRank(TypeRank::Recruit, 3);
    Tap("PopupArena/btn_close");

    const float gems = GameDatas::Gem();
    int prizes = 0;
    // Tuesday evening, once the arena has closed; Thursday evening and Friday morning, while it is open
    // again.
    for (const double hours : {24, 48, 14}) {
        game.Skip(hours * kHour);
        // Restarting before each visit shows that the paid prize is remembered in the save and not
        // just in memory.
        Restart();
        Tap("BtnArena");
        if (Shows("panelRewardEndArena")) {
            ++prizes;
            Tap("Claimed");
        }
        Tap("PopupArena/btn_close");
    }
    EXPECT_EQ(prizes, 1);
    EXPECT_EQ(GameDatas::Gem(), gems + 70);
    EXPECT_EQ(GameDatas::GetHighestRank(), static_cast<int>(TypeRank::Private));
}

TEST_F(ArenaTest, TheLadderIsThatOfTheStoredRank) {
    GameDatas::SetHighestRank(static_cast<int>(TypeRank::Captain));
    GameDatas::SetIndexRank(TypeRank::Captain, 10);
    GameDatas::SetHighestWaveInRank(TypeRank::Captain, 50);
    OpenInTheEvening();
    Tap("BtnViewAllPrizes");
    // Row 9 is the stored place 10. The tolerance takes whole numbers from 59 to 62 above the
    // player's 50, and from 38 to 41 below it.
    EXPECT_NEAR(std::stoi(TextOf("ItemRankArena/txtWave", 8)), 60.5, 1.5);
    EXPECT_EQ(TextOf("ItemRankArena/txtWave", 9), "50");
    EXPECT_NEAR(std::stoi(TextOf("ItemRankArena/txtWave", 10)), 39.5, 1.5);
    EXPECT_EQ(game.Widgets("userBlur").size(), 1);
}

}  // namespace

}  // namespace redoubt
