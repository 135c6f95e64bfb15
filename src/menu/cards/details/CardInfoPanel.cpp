/*
 * Fills the shared part of the card details from one card. InitData stores the card before
 * anything else, because the helper methods read it from the member. The price, the copies and the
 * level limit are worked out from the card at each use, so calling InitData again is enough to
 * redraw the panel after a change.
 */
#include "menu/cards/details/CardInfoPanel.h"

#include "framework/language/LanguageManager.h"
#include "menu/cards/CardShopTable.h"
#include "rules/cards/Card_SO.h"

namespace redoubt {

void CardInfoPanel::InitData(const Card_SO& card) {
    cardData = &card;
    icons.SetPicture(card.icon);
    frames_.Show(card.type);
    txt_ID.SetText(card.Name());
    txt_type.SetText(LanguageManager::GetText(EnumName(card.type)));
    ShowStars(objs_Stars, card);
    ShowStats();
    ShowUpgrade();
    CheckGemUpgrader();
}

int CardInfoPanel::gemUpgrade() const {
    const std::vector<int>& prices = CardShopTable::Get().upgradePrices;
    // The level is the index: a card at level 2 pays prices[2]. A level past the end of the list
    // gives 0, which the panel shows as free.
    return cardData->currentlevel() < std::ssize(prices) ? prices[cardData->currentlevel()] : 0;
}

bool CardInfoPanel::HasCopiesToUpgrade() const {
    return !cardData->isMaxLevel() && cardData->amountCard() >= Card_SO::kCopiesPerLevel;
}

void CardInfoPanel::ShowStats() {
    const auto shown = [this](float stat) { return ToText(stat).append(UnitOf(cardData->format)); };
    txt_description.SetText(cardData->Description());
    txt_currentStat.SetText(shown(cardData->GetCurrentStat()));
    txt_nextStat.SetText("<sprite name=mui ten ngang> " + shown(cardData->GetNextStat()));
    txt_nextStat.node.SetActive(!cardData->isMaxLevel());
}

void CardInfoPanel::ShowUpgrade() {
    ShowCopies(txt_Amount, copies_, *cardData);
    txt_Collect.SetText(LanguageManager::Format("card_info_des", Card_SO::kCopiesPerLevel));
    // A card at its highest level has no use for copies, and is not asked for them.
    obj_txt_collect.SetActive(!HasCopiesToUpgrade() && !cardData->isMaxLevel());
    // Never shown together with the request for copies above. At the highest level both are
    // hidden.
    obj_buttonContainer.SetActive(HasCopiesToUpgrade());

    txt_priceGem.SetText(ToText(gemUpgrade()));
}

void CardInfoPanel::CheckGemUpgrader() {
    btnUnBuy.ShowIfShort(CurrencyType::GEM, gemUpgrade());
    price_.SetActive(gemUpgrade() > 0);
    // The table admits no price below 0, so exactly one of these two nodes is on.
    panelUpgradeFree.SetActive(gemUpgrade() == 0);
}

}  // namespace redoubt
