/*
 * Builds the cards page once and then keeps it in step with the store through events. Each card
 * has two views, one in the collection and one for the set, and each slot has a cell; they are
 * made in OnCreate and afterwards only refreshed, hidden or moved. ToggleEquip writes to GameDatas
 * and posts events, and the listeners redraw from the store. Card events lead to RefreshCards,
 * slot events to RefreshSlots, and changes of the set to UpdateStatusEquip and ShowSet.
 */
#include "menu/cards/page/TabCardCtrl.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/panels/Board_UIs.h"
#include "menu/cards/CardShopTable.h"
#include "menu/cards/page/CardSlotCellView.h"
#include "rules/ConfigManager.h"
#include "rules/cards/CardInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr int kResearchSlots = 5;

bool IsEquipped(const CardElement* view) {
    return GameDatas::IsCardEquiped(view->Card().id);
}

}  // namespace

REGISTER_COMPONENT(TabCardCtrl);

TabCardCtrl::TabCardCtrl() {
    Bind("btn_draw", "OnClickNewCard", &TabCardCtrl::OnClickNewCard);
}

// Slots and views must exist before the refreshes. RefreshSlots also places the set, for which it
// needs both.
void TabCardCtrl::OnCreate() {
    Singleton::OnCreate();
    InitEvent();
    AddSlots();
    ShowIventory();
    RefreshCards();
    RefreshSlots();
}

void TabCardCtrl::InitEvent() {
    for (const EventID id :
         {EventID::OnLevelCardChanged, EventID::OnAmountCardChanged, EventID::OnNewCardUnlock}) {
        EventDispatcher::AddEvent(id, this, &TabCardCtrl::RefreshCards);
    }
    EventDispatcher::AddEvent(EventID::OnSetChanged, this, &TabCardCtrl::UpdateStatusEquip);
    EventDispatcher::AddEvent(EventID::OnSetChanged, this, &TabCardCtrl::ShowSet);
    EventDispatcher::AddEvent(EventID::OnRefreshUnlockSlotCard, this, &TabCardCtrl::RefreshSlots);
    EventDispatcher::AddEvent(EventID::OnUpgradeSubjectSuccess_SubjectId, this,
                              &TabCardCtrl::OnResearchFinished);
}

// Research slots go in first, as ShowSet counts on exactly kResearchSlots of them at the front.
// They keep number 0 and price 0, which CheckUnlockCardSlot doesn't read for them. Priced slots
// are numbered from 0 in the order of slotPrices.
void TabCardCtrl::AddSlots() {
    const auto add = [this, &grid = Find("slots")](const CardSlotCellData& data) {
        slotCards.push_back(&Layout::Instantiate<CardSlotCellView>(slotLayout_, grid));
        slotCards.back()->SetData(data);
    };
    CardSlotCellData researched;
    researched.isUnlockTech = true;
    for (int i = 0; i < kResearchSlots; ++i) add(researched);
    for (int number = 0; const int price : CardShopTable::Get().slotPrices) add({{}, number++, price});
}

void TabCardCtrl::ShowIventory() {
    for (const Card_SO* card : Cfg().cardCtrl.so_CardManager.GetAllCard()) {
        const CardElementData record{{}, card};
        cards_Iventory.push_back(&Layout::Instantiate<CardElement>(cardElement, parentCard));
        cards_Iventory.back()->SetData(record);
        cards_Set.push_back(&Layout::Instantiate<CardElement>(setCardLayout_, contentSet));
        cards_Set.back()->SetData(record);
    }
}

// Only equipping asks for a free slot, so a card can be taken off even when the set is full. The
// store and currentIndexSet change before the events go out, because the listeners read the new
// state from there.
bool TabCardCtrl::ToggleEquip(const Card_SO& card) {
    if (GameDatas::IsCardEquiped(card.id)) {
        --Cfg().cardCtrl.currentIndexSet;
        GameDatas::UnEquipedCard(card.id);
        EventDispatcher::PostEvent(EventID::OnUnequipcard, card.id);
    } else if (CheckFullSlotCard()) {
        return false;
    } else {
        ++Cfg().cardCtrl.currentIndexSet;
        GameDatas::SetCardEquiped(card.id);
        EventDispatcher::PostEvent(EventID::OnEquipCard, card.id);
        AudioManager::PlaySoundStatic("equip");
    }
    EventDispatcher::PostEvent(EventID::OnSetChanged, card.id);
    return true;
}

void TabCardCtrl::OnClickNewCard() {
    Gui().OpenBoard(UiPanelType::PopupCardNew);
}

// Fills the open slots from the front with the equipped cards, in the order of the card table and
// not of equipping. Taking a card off thus moves the later ones up by one slot.
void TabCardCtrl::ShowSet() {
    // Research opens its slots together, so the first speaks for all five. While it is closed,
    // filling starts at index 5, the first priced slot.
    auto slot = slotCards.begin() + (slotCards.front()->isOpenSlot ? 0 : kResearchSlots);
    for (CardElement* view : cards_Set) {
        // The slot only advances when a card is placed, so the first closed slot ends the filling,
        // and the remaining views are hidden.
        const bool isPlaced = IsEquipped(view) && slot != slotCards.end() && (*slot)->isOpenSlot;
        if (isPlaced) view->node.SetParent((*slot++)->node);
        view->node.SetActive(isPlaced);
    }
}

void TabCardCtrl::UpdateStatusEquip() {
    for (CardElement* view : cards_Iventory) view->UpdateStatusEquip();
}

void TabCardCtrl::RefreshSlots() {
    for (CardSlotCellView* slot : slotCards) slot->CheckUnlockCardSlot();
    ShowSet();
}

// Redraws both views of each card and counts the owned ones, with isUnlock adding 0 or 1. Exactly
// one of the two hints is on: the empty one at 0 owned, the tap one from 1 up.
void TabCardCtrl::RefreshCards() {
    for (CardElement* view : cards_Set) view->Refresh();
    int owned = 0;
    for (CardElement* view : cards_Iventory) {
        view->Refresh();
        view->CheckUnlockCard();
        owned += view->Card().isUnlock();
    }
    emptyHint_.SetActive(owned == 0);
    tapHint_.SetActive(owned > 0);
}

void TabCardCtrl::OnResearchFinished(const EventPayload& subject) {
    // The store announces the change, which refreshes the slots.
    if (subject.As<IdSubjectType>() == IdSubjectType::CARD_PRESET)
        GameDatas::IndexSlotCard.Add(kResearchSlots);
}

// Counts the cells' own flags, so the result is as fresh as the last RefreshSlots. With 3 open
// slots and 3 equipped cards, CheckFullSlotCard is true.
int TabCardCtrl::OpenSlots() const {
    return static_cast<int>(std::ranges::count_if(slotCards, &CardSlotCellView::isOpenSlot));
}

int TabCardCtrl::EquippedCards() const {
    return static_cast<int>(std::ranges::count_if(cards_Iventory, IsEquipped));
}

}  // namespace redoubt
