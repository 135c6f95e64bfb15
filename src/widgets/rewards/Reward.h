#pragma once

#include "state/ids/CurrencyType.h"

namespace redoubt {

class Widget;

/// An amount of gold, gems, power stones or badges that the player is given. A reward of nothing does
/// nothing.
struct Reward {
    static constexpr int kFlyingIcons = 20;

    Reward(CurrencyType currency, double count) : type(currency), amount(static_cast<float>(count)) {}

    void Grant() const;
    /// Adds gold and gems to the profile's totals of what was earned.
    void CountAsEarned() const;
    /// Sends icons to the currency's counter.
    void FlyFrom(const Widget& source, int icons = kFlyingIcons) const;
    /// Grants it at once, and lets the icons follow.
    void PayFrom(const Widget& source, int icons = kFlyingIcons) const;

    CurrencyType type;
    float amount;
};

}  // namespace redoubt
