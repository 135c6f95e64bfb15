/*
 * Walks through the card screen: drawing cards, equipping them in slots and raising their levels.
 * The fixture unlocks the feature, starts at home, sets the gems and opens the tab, so each test
 * begins with an exact budget. Prices and card pools are read from CardShopTable, which keeps many
 * of the checks valid when the shop is retuned. Several tests restart the game to show that what
 * was paid for is in the save. Others empty most of the draw first, so that its random result
 * becomes predictable.
 */
#include <algorithm>
#include <functional>

#include "framework/time/TimeGame.h"
#include "menu/cards/CardShopTable.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/lab/LabInforCtrl.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

constexpr CardID kFirst = CardID::COMMON_DAMAGE;
constexpr CardID kSecond = CardID::COMMON_HEALTH;

class CardsJourney : public GameTest {
protected:
    void OpenCards(float gems) {
        GameDatas::IsUnlockFeatureCard.Set(true);
        StartAtHome();
        // Set after the start and before the tab opens, so the screen comes up with exactly this
        // amount.
        GameDatas::Gem.Set(gems);
        Tap("OnClickTab", 1);
    }

    void OpenDraw(float gems) {
        OpenCards(gems);
        Tap("OnClickNewCard");
    }

    /// Leaves only that many of the first level's cards in the draw.
    static void MaxOutAllBut(std::size_t left) {
        const std::vector<CardID>& pool = Prices().levelUnlockCards.front().list_card;
        // Starting at left spares the first cards of the pool, so a test that names a card relies
        // on it being near the front.
        for (std::size_t i = left; i < pool.size(); ++i) {
            GameDatas::UnlockCard(pool[i]);
            GameDatas::UpgradeCard(pool[i], 6);
        }
    }

    void WaitForReveal() {
        // A failed assertion here leaves just this helper; the test that called it goes on and
        // fails at its later checks.
        ASSERT_TRUE(game.WaitUntil([this] { return Shows("obj_newCard"); }, 2));
    }
    // Counts the card pictures on slots, so empty and locked slots don't add to it.
    std::size_t CardsOnSlots() { return game.Widgets("CardSlotCellView/iconCard").size(); }
    static auto OwnedCards() {
        return std::ranges::count_if(EnumValues<CardID>(), std::cref(GameDatas::IsUnlockCard));
    }
    static const CardShopTable& Prices() { return CardShopTable::Get(); }
};

TEST_F(CardsJourney, ADrawIsPaidOnceAndKeptEvenIfTheGameEndsBeforeTheReveal) {
    // One gem short of the cheaper draw: neither button may give a card.
    OpenDraw(Prices().priceRollX1 - 1);
    Tap("OnClickbtnRollX1");
    Tap("OnClickbtnRollX3");
    EXPECT_EQ(OwnedCards(), 0);
    EXPECT_TRUE(Shows("btnUnRollX1"));

    // Enough for two large draws, so a second press that got through would be visible in the gems.
    // After the first press, the other buttons, including the list and close, must do nothing
    // until the reveal.
    GameDatas::Gem.Set(2 * Prices().priceRollX5);
    for (const char* button : {"OnClickbtnRollX3", "OnClickbtnRollX3", "OnClickbtnRollX1",
                               "OnClickBtnListCard", "PopupCardNew/OnClickClose"}) {
        game.Tap(button);
    }
    game.Wait(0.5);
    EXPECT_TRUE(Shows("PopupCardNew"));
    EXPECT_FALSE(Shows("obj_ListCard"));

    // Restarted before the reveal: one price is gone, and the five cards and the draw count are
    // already saved.
    Restart();
    EXPECT_EQ(GameDatas::Gem(), Prices().priceRollX5);
    EXPECT_EQ(OwnedCards(), 5);
    EXPECT_EQ(GameDatas::countSpinCard(), 5);
}

TEST_F(CardsJourney, ADrawIsRevealedDuringAPauseAndItsDetailsAreOnlyToBeRead) {
    // With three cards left in the pool, a draw of five reveals three at the full price, as no
    // card comes twice in one draw.
    MaxOutAllBut(3);
    GameDatas::UnlockCard(kFirst);
    OpenDraw(Prices().priceRollX5);
    EXPECT_EQ(TextOf("obj_BtnRollX5/txt_count"), "Draw ×5");
    // The reveal has to run on time that a pause doesn't stop, or the wait below would run out.
    TimeGame::SetPause(true);
    Tap("OnClickbtnRollX3");
    WaitForReveal();
    game.Wait(2);
    EXPECT_EQ(game.Widgets("obj_newCard/iconCard").size(), 3u);
    EXPECT_EQ(GameDatas::GetAmountCard(kFirst), 1);
    EXPECT_EQ(GameDatas::Gem(), 0);

    Tap("obj_newCard/OnCLickShowInforCard");
    // The one button left is Close; opened from the reveal, the details offer neither equipping
    // nor upgrading.
    EXPECT_EQ(game.Buttons("PopupCardInfoRoll").size(), 1u);
    Tap("PopupCardInfoRoll/Close");
    Tap("obj_newCard/OnClickBtnClose");
    Tap("PopupCardNew/OnClickClose");
    EXPECT_EQ(std::ssize(game.Buttons("OnCLickEquipCard")), OwnedCards());
}

TEST_F(CardsJourney, AFullCardLeavesTheDrawAndAnEmptyDrawSellsNothing) {
    MaxOutAllBut(1);
    GameDatas::UnlockCard(kFirst);
    // Six levels at five copies each take 30 copies. With 29, the next draw completes the card,
    // the pool is empty, and both draw buttons go.
    GameDatas::SetAmountCard(kFirst, 29);
    OpenDraw(1000);
    Tap("OnClickbtnRollX1");
    EXPECT_FALSE(Shows("obj_BtnRollX1"));
    EXPECT_FALSE(Shows("obj_BtnRollX5"));
}

TEST_F(CardsJourney, TheThirtiethDrawBringsTheNextLevelsCards) {
    MaxOutAllBut(1);
    // The next draw is the thirtieth. It raises the draw's level, and the larger draw after it
    // reaches the new cards, while the third level stays closed.
    GameDatas::countSpinCard.Set(29);
    OpenDraw(1000);
    for (const char* draw : {"OnClickbtnRollX1", "OnClickbtnRollX3"}) {
        Tap(draw);
        WaitForReveal();
        // The reveal has to be closed before the next draw can be tapped.
        Tap("obj_newCard/OnClickBtnClose");
    }
    for (const CardID id : Prices().levelUnlockCards[1].list_card) EXPECT_TRUE(GameDatas::IsUnlockCard(id));
    for (const CardID id : Prices().levelUnlockCards[2].list_card) EXPECT_FALSE(GameDatas::IsUnlockCard(id));
}

TEST_F(CardsJourney, TheDrawCanGiveEveryCardOfTheCollectionAndNoOther) {
    StartAtHome();
    const CardInforCtrl& cards = GameActor::Cfg().cardCtrl;
    CardList drawn;
    for (const UnlockCardLevel& level : Prices().levelUnlockCards) {
        for (const CardID id : level.list_card) drawn.push_back(&cards.GetCard(id));
    }
    // Comparing as a permutation catches both mistakes in the table: a card that no level contains
    // and a card listed twice.
    EXPECT_TRUE(std::ranges::is_permutation(drawn, cards.so_CardManager.GetAllCard()));
}

TEST_F(CardsJourney, ASecondCardNeedsASecondSlot) {
    GameDatas::UnlockCard(kFirst);
    GameDatas::UnlockCard(kSecond);
    // One gem short of the second slot, so the purchase below is refused and the second card has
    // nowhere to go.
    OpenCards(Prices().slotPrices[1] - 1);
    Tap("OnCLickEquipCard", 0);
    Tap("OnClickUnlockUsingResource");
    Tap("OnCLickEquipCard", 1);
    // Tries the other way to equip, through the details, which must respect the same limit.
    Tap("parentCard/OnCLickShowInforCard", 1);
    Tap("BtnEquipOrUnEquip");
    Tap("PopupCardInfo/Close");
    EXPECT_FALSE(GameDatas::IsCardEquiped(kSecond));

    GameDatas::Gem.Add(1);
    Tap("OnClickUnlockUsingResource");
    Tap("OnCLickEquipCard", 1);
    // The added gem made up the exact price, so nothing remains.
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::GetBeginnerQuestProgress(BeginnerQuestID::UNLOCK_1_MORE_SLOT_CARD), 1);

    Restart();
    Tap("OnClickTab", 1);
    EXPECT_EQ(CardsOnSlots(), 2u);
    // The slot now on offer is the third, so the price shown has moved on by one.
    EXPECT_EQ(TextOf("CardSlotCellView/txtPrice"), std::to_string(Prices().slotPrices[2]));
    // Tapping a card that is already equipped takes it off, which frees its slot.
    Tap("OnCLickEquipCard", 0);
    EXPECT_FALSE(GameDatas::IsCardEquiped(kFirst));
    EXPECT_EQ(CardsOnSlots(), 1u);
}

TEST_F(CardsJourney, ResearchOpensFiveSlotsAtOnce) {
    GameDatas::UnlockCard(kFirst);
    GameDatas::UnlockCard(kSecond);
    // Without gems, the second slot can't have been bought and must come from the research.
    OpenCards(0);
    Tap("OnCLickEquipCard", 0);
    LabInforCtrl& lab = GameActor::Cfg().labCtrl;
    lab.StartUpgrade(0, lab.LapManager().GetSingleSubjectById(IdSubjectType::CARD_PRESET));
    // Finishes the research while the card screen is open; the next tap must find the slots
    // without a restart.
    lab.RushUpgrade(0);

    Tap("OnCLickEquipCard", 1);
    EXPECT_EQ(CardsOnSlots(), 2u);
}

TEST_F(CardsJourney, ALevelTakesFiveCopiesAndGemsOrAVideo) {
    GameDatas::UnlockCard(kFirst);
    GameDatas::SetAmountCard(kFirst, 19);
    // Two levels cost 40 gems together. With 39 the first tap succeeds and the second is refused,
    // which leaves the card at level 1.
    OpenCards(39);
    Tap("OnCLickShowInforCard");
    EXPECT_TRUE(Shows("panelUpgradeFree"));
    Tap("BtnUpgradeUsingResource");
    Tap("BtnUpgradeUsingResource");
    EXPECT_EQ(GameDatas::GetLevelCard(kFirst), 1);

    GameDatas::Gem.Add(1);
    Tap("BtnUpgradeUsingResource");
    Tap("BtnUpgradeUsingAds");
    EXPECT_EQ(GameDatas::GetLevelCard(kFirst), 3);
    EXPECT_EQ(GameDatas::Gem(), 0);
    // Three levels at five copies each: 19 - 15 = 4. That is too few for another, so the upgrade
    // buttons are gone.
    EXPECT_EQ(TextOf("parentCard/txt_count"), "4/5");
    EXPECT_EQ(game.Widgets("parentCard/objStarMain").size(), 3u);
    EXPECT_FALSE(Shows("obj_buttonContainer"));
    Restart();
    EXPECT_EQ(GameDatas::GetLevelCard(kFirst), 3);
    EXPECT_EQ(GameDatas::GetAmountCard(kFirst), 4);
    EXPECT_EQ(GameDatas::Gem(), 0);
}

TEST_F(CardsJourney, ACardAtItsHighestLevelCountsItsCopiesButAsksForNoMore) {
    GameDatas::UnlockCard(kFirst);
    OpenCards(0);
    // The stats hold one entry per level, counted from level 0, so the highest level is the size
    // less one.
    const int highest = static_cast<int>(GameActor::Cfg().cardCtrl.GetCard(kFirst).stats.size()) - 1;
    for (const int level : {highest - 1, highest}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        GameDatas::UpgradeCard(kFirst, level);
        GameDatas::SetAmountCard(kFirst, 0);
        // Rebuilds the screens from the save, so that they show the level and count just written.
        Restart();
        Tap("OnClickTab", 1);
        EXPECT_EQ(TextOf("parentCard/txt_count"), "0/5");
        Tap("OnCLickShowInforCard");
        EXPECT_EQ(TextOf("txt_Amount"), "0/5");
        // Both levels show the same count; what differs is the request to collect more, which is
        // gone at the highest.
        EXPECT_EQ(Shows("obj_txt_collect"), level < highest);
    }
}

}  // namespace
}  // namespace redoubt
