/*
 * Draws one card's face and handles its taps. SetData stores the record first, since the steps
 * after it read the card through Card(), and then fills in the picture, the progress and the
 * equipped mark. Two settings decide whether a tap can equip the card and which details popup
 * opens.
 */
#include "menu/cards/CardElement.h"

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/panels/Board_UIs.h"
#include "menu/cards/details/CardInfoPanel.h"
#include "menu/cards/page/TabCardCtrl.h"
#include "rules/cards/Card_SO.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(CardElement);

CardElement::CardElement() {
    Bind("btn_details", "OnCLickShowInforCard", &CardElement::OnCLickShowInforCard);
    obj_ButtonPick.node.SetActive(isCardIventory);
}

void CardElement::SetData(const CardElementData& data) {
    BaseUICellView::SetData(data);
    iconCard.SetPicture(Card().icon);
    frames_.Show(Card().type);
    txt_ID.SetText(Card().Name());
    Refresh();
    UpdateStatusEquip();
    CheckUnlockCard();
}

void CardElement::Refresh() {
    ShowStars(objStarMain, Card());
    ShowCopies(txt_count, copies_, Card());
}

void CardElement::UpdateStatusEquip() {
    // Outside the collection the mark stays off, even for an equipped card.
    obj_equip.SetActive(isCardIventory && GameDatas::IsCardEquiped(Card().id));
}

void CardElement::CheckUnlockCard() {
    node.SetActive(Card().isUnlock());
}

void CardElement::OnCLickEquipCard() {
    // ToggleEquip makes the change itself. Its result only picks the animation.
    Sibling<Animator>().Play(TabCardCtrl::instance()->ToggleEquip(Card()) ? "Pick" : "Refuse");
}

void CardElement::OnCLickShowInforCard() {
    if (!isShowInforCard) {
        return Gui().OpenAndReturnBoard<CardInfoPanel>(UiPanelType::PopupCardInfo)->InitData(Card());
    }
    // Opening it through the board would hide the draw that lies under it.
    Node& details = Gui().GetBoard(UiPanelType::PopupCardInfoRoll)->node;
    details.SetActive(true);
    details.As<CardInfoPanel>().InitData(Card());
}

}  // namespace redoubt
