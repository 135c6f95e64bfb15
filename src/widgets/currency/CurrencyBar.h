#pragma once

#include "framework/actors/Singleton.h"
#include "state/ids/CurrencyType.h"

namespace redoubt {

/// A row of counters, whose icons are where rewards land. A bar need not hold every counter.
class CurrencyBar : public GameActor {
public:
    /// Null when the bar has no counter of that currency.
    Widget* IconOf(CurrencyType type) const;

    /// The counter of arena tickets, hidden until the arena shows it; null when there is none.
    Node* const touramanent = node.Find("TouramentUI");

protected:
    void OnCreate() override;

private:
    Node* const goldIcon = node.Find("GoldUI/icon");
    Node* const gemIcon = node.Find("GemUI/icon");
    Node* const powerStoneIcon = node.Find("PowerStoneUI/icon");
    Node* const badges = node.Find("BadgeUI/icon");
};

/// The bar at the top of the menu.
class TopUI_Currency : public Singleton<TopUI_Currency, CurrencyBar> {};

/// The bar of a screen that carries its own.
class TopUI_Currency_Horizontal : public Singleton<TopUI_Currency_Horizontal, CurrencyBar> {};

}  // namespace redoubt
