/*
 * Finds the icon that stands for a currency on a bar, and hides the arena tickets when the bar is
 * created.
 */
#include "widgets/currency/CurrencyBar.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(TopUI_Currency);
REGISTER_COMPONENT(TopUI_Currency_Horizontal);

Widget* CurrencyBar::IconOf(CurrencyType type) const {
    const Node* icon = nullptr;
    // A currency without a case here, arena tickets included, gives null just as a missing counter
    // does, so callers need only one check.
    switch (type) {
        case CurrencyType::GOLD: icon = goldIcon; break;
        case CurrencyType::GEM: icon = gemIcon; break;
        case CurrencyType::POWER_STONE: icon = powerStoneIcon; break;
        case CurrencyType::BADGES: icon = badges; break;
        default: break;
    }
    return icon ? icon->widget : nullptr;
}

void CurrencyBar::OnCreate() {
    if (touramanent) touramanent->SetActive(false);
}

}  // namespace redoubt
