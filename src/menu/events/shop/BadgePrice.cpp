/*
 * Keeps a shop button's label and look in step with a badge price, and takes the payment. SetPrice
 * and the badge event both end in Refresh.
 */
#include "menu/events/shop/BadgePrice.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "framework/events/EventDispatcher.h"
#include "widgets/currency/Purchase.h"

namespace redoubt {

REGISTER_COMPONENT(BadgePrice);

void BadgePrice::SetPrice(float price) {
    price_ = price;
    label_.SetText(ToText(price));
    Refresh();
}

void BadgePrice::SetSoldOut(std::string_view text) {
    // SetPrice restores neither the icon nor the taps, so this suits a state that doesn't revert,
    // such as a stat at its top level.
    label_.SetText(text);
    icon_.SetActive(false);
    button_.SetInteractable(false);
}

bool BadgePrice::Pay() const {
    return TryPay(CurrencyType::BADGES, price_);
}

void BadgePrice::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnBadgesChanged, this, &BadgePrice::Refresh);
    Refresh();
}

void BadgePrice::Refresh() {
    const bool isShort = !CanAfford(CurrencyType::BADGES, price_);
    button_.SetGreyed(isShort);
    // This node is optional: a button laid out without it is only greyed.
    if (btnUnBuy) btnUnBuy->SetActive(isShort);
}

}  // namespace redoubt
