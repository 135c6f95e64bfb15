/*
 * Runs the card draw from price to grant. A tap goes through PayForDraw, picks from
 * cardsUnlockList, starts the ball and then calls Grant, which writes to the store and rebuilds
 * the pool and the buttons. Since the result is stored at the tap, the animation can end at any
 * time without changing what the player gets. While the ball rolls, new draws, the card list and
 * closing are all refused.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Extensions.h"
#include "framework/panels/UIPanel.h"
#include "menu/cards/CardShopTable.h"
#include "menu/cards/draw/BallUnlock.h"
#include "menu/cards/draw/PanelUnlockNewCard.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"
#include "state/GameDatas.h"
#include "widgets/currency/CurrencyArt.h"
#include "widgets/currency/GreyOverlay.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

/// The card draw. Cards are paid for and granted at the tap; the ball and the reveal only show the result.
class PopupCardNew : public UIPanel {
public:
    PopupCardNew();

    UiPanelType GetId() const override { return UiPanelType::PopupCardNew; }

private:
    static constexpr std::size_t kMostCardsInDraw = 5;

    void OnAppear() override;
    void OnClickbtnRollX1();
    void OnClickbtnRollX3();
    void OnClickBtnListCard();
    void OnClickClose();

    /// A small pool gives fewer cards for the same price.
    std::size_t CardsInBigDraw() const { return std::min(cardsUnlockList.size(), kMostCardsInDraw); }
    bool PayForDraw(int price);
    void Grant(const CardList& cards);
    void GetListCard();
    void CheckBtnUnRoll();
    void ShowRolling(bool isRolling);
    void RollEnd() { ShowRolling(false); }

    const CardShopTable& table_ = CardShopTable::Get();
    /// The cards that a draw can give now.
    CardList cardsUnlockList;

    BallUnlock& ballUnlock = Find<BallUnlock>("ballUnlock");
    PanelUnlockNewCard& obj_newCard = Find<PanelUnlockNewCard>("obj_newCard");
    Node& obj_ListCard = Find("obj_ListCard");
    Node& panelIsRollingx1 = Find("panelIsRollingx1");
    Node& panelIsRollingx5 = Find("panelIsRollingx5");
    GreyOverlay btnUnRollX1{Find("btnUnRollX1")};
    GreyOverlay btnUnRollX5{Find("btnUnRollX5")};
    Node& emptyHint_ = Find("emptyHint");
    Button& obj_BtnRollX1 = Bind("obj_BtnRollX1", "OnClickbtnRollX1", &PopupCardNew::OnClickbtnRollX1);
    Button& obj_BtnRollX5 = Bind("obj_BtnRollX5", "OnClickbtnRollX3", &PopupCardNew::OnClickbtnRollX3);
};

REGISTER_COMPONENT(PopupCardNew);

PopupCardNew::PopupCardNew() {
    // The ball gets the reveal panel from here; this class itself only hides the panel, on
    // appearing.
    ballUnlock.obj_newCard = &obj_newCard;
    Bind("btn_list", "OnClickBtnListCard", &PopupCardNew::OnClickBtnListCard);
    Bind("btn_closeDraw", "OnClickClose", &PopupCardNew::OnClickClose);
    Find<Label>("obj_BtnRollX1/txt_price").SetText(WithIcon(CurrencyType::GEM, table_.priceRollX1));
    Find<Label>("obj_BtnRollX5/txt_price").SetText(WithIcon(CurrencyType::GEM, table_.priceRollX5));
}

// Clears what an earlier opening may have left on screen, then builds the pool anew, since the
// player's unlock level and full cards may have changed in the meantime.
void PopupCardNew::OnAppear() {
    UIPanel::OnAppear();
    obj_newCard.node.SetActive(false);
    ShowRolling(false);
    GetListCard();
    CheckBtnUnRoll();
}

void PopupCardNew::OnClickbtnRollX1() {
    if (!PayForDraw(table_.priceRollX1)) return;

    // The card is picked before Grant, which clears and refills cardsUnlockList. The pointer stays
    // good, as it points to the card itself and not into the list.
    const Card_SO* card = Extensions::RandomValue(cardsUnlockList);
    ShowRolling(true);
    ballUnlock.RollX1(*card, [this] { RollEnd(); });
    Grant({card});
}

// Serves obj_BtnRollX5 and takes priceRollX5, though its name says X3. It shuffles a copy of the
// pool and keeps the front, so no card comes twice in one draw. CardsInBigDraw is at most the
// pool's size, so resize only cuts: a pool of 12 gives 5 cards, a pool of 3 gives 3.
void PopupCardNew::OnClickbtnRollX3() {
    if (!PayForDraw(table_.priceRollX5)) return;
    CardList cards = cardsUnlockList;
    Random::Shuffle(cards);
    cards.resize(CardsInBigDraw());
    ShowRolling(true);
    ballUnlock.RollX5(cards, [this] { RollEnd(); });
    Grant(cards);
}

void PopupCardNew::OnClickBtnListCard() {
    if (!ballUnlock.isRoll()) obj_ListCard.SetActive(true);
}

void PopupCardNew::OnClickClose() {
    if (!ballUnlock.isRoll()) Close();
}

// The order matters: TryPay is last, so that no gems are taken while the ball rolls or when there
// is nothing to draw.
bool PopupCardNew::PayForDraw(int price) {
    return !ballUnlock.isRoll() && !cardsUnlockList.empty() && TryPay(CurrencyType::GEM, price);
}

// A card that the player owns gains one copy; a new one is unlocked instead. Draws are counted by
// card and not by tap, so a draw of five adds 5 to countSpinCard and to both the quest and the
// challenge counts.
void PopupCardNew::Grant(const CardList& cards) {
    for (const Card_SO* card : cards) {
        if (card->isUnlock()) {
            card->SetAmountCard(card->amountCard() + 1);
        } else {
            GameDatas::UnlockCard(card->id);
        }
        GameDatas::countSpinCard.Add(1);
        QuestEventManager::CardPurchased(1);
        EventChallengeListenerManager::CardPurchased(1);
    }
    // The grant may have filled a card, which must leave the pool before the next tap, and the
    // payment may have left too few gems for another draw.
    GetListCard();
    CheckBtnUnRoll();
}

// Collects the cards of each level up to and including the player's, the same rule by which
// CardShowUnlock shows a card as unlocked. At level 2 the loop takes levels 0, 1 and 2 and stops
// at 3. Full cards are then dropped, and if nothing is left the hint replaces both draw buttons.
void PopupCardNew::GetListCard() {
    cardsUnlockList.clear();
    for (int level = 0; const UnlockCardLevel& joining : table_.levelUnlockCards) {
        if (level++ > GameDatas::levelCardUnlock()) break;
        for (const CardID id : joining.list_card) cardsUnlockList.push_back(&Cfg().cardCtrl.GetCard(id));
    }
    std::erase_if(cardsUnlockList, [](const Card_SO* card) { return card->isFullCard(); });

    obj_BtnRollX1.node.SetActive(!cardsUnlockList.empty());
    obj_BtnRollX5.node.SetActive(!cardsUnlockList.empty());
    emptyHint_.SetActive(cardsUnlockList.empty());
}

void PopupCardNew::CheckBtnUnRoll() {
    btnUnRollX1.ShowIfShort(CurrencyType::GEM, table_.priceRollX1);
    btnUnRollX5.ShowIfShort(CurrencyType::GEM, table_.priceRollX5);
}

void PopupCardNew::ShowRolling(bool isRolling) {
    panelIsRollingx1.SetActive(isRolling);
    panelIsRollingx5.SetActive(isRolling);
}

}  // namespace redoubt
