#pragma once

#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "framework/actors/Singleton.h"
#include "menu/cards/CardElement.h"

namespace redoubt {

class CardSlotCellView;
class EventPayload;

/// The cards page: the equipped set on its slots, the collection, and the way to the draw.
class TabCardCtrl : public Singleton<TabCardCtrl> {
public:
    TabCardCtrl();

    /// Equips the card or takes it off. False when it needs a slot and none is free.
    bool ToggleEquip(const Card_SO& card);
    bool CheckFullSlotCard() const { return EquippedCards() >= OpenSlots(); }
    void OnClickNewCard();
    void ScrollToTop() { scrollRect.SetOffset(0); }

private:
    void OnCreate() override;
    void OnEnable() override { ScrollToTop(); }
    void InitEvent();
    void AddSlots();
    void ShowIventory();
    void ShowSet();
    void UpdateStatusEquip();
    void RefreshSlots();
    void RefreshCards();
    void OnResearchFinished(const EventPayload& subject);
    int OpenSlots() const;
    int EquippedCards() const;

    std::string slotLayout_ = Settings().Text("slot");
    std::string cardElement = Settings().Text("cardElement");
    std::string setCardLayout_ = Settings().Text("setCard");

    /// The slots that research opens come first.
    std::vector<CardSlotCellView*> slotCards;
    /// Both hold a view of every card, in the order of the card table.
    std::vector<CardElement*> cards_Iventory, cards_Set;

    ScrollView& scrollRect = Find<ScrollView>("scrollRect");
    Node& contentSet = Find("contentSet");
    Node& parentCard = Find("parentCard");
    Node& emptyHint_ = Find("emptyHint");
    Node& tapHint_ = Find("tapHint");
};

}  // namespace redoubt
