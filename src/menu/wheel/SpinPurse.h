#pragma once

#include <optional>

#include "menu/wheel/SO_LuckyDraw.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

/// The player's spins: the free one of the day, those in hand, and the prize that a used one is owed.
class SpinPurse {
public:
    static constexpr int kPurchasesPerDay = 2;

    static bool HasSpin();
    /// Uses the free spin before any in hand, and notes the prize that it is owed.
    static void Use(const LuckyDraw& prize);
    /// Pays what the last spin is owed, and returns it. Nothing when it has been paid.
    static std::optional<Reward> PayPrize();

    /// Today's purchases.
    static int purchaseCount();
    /// The price of the next one.
    static float priceGem();
    /// False when the day's purchases are used up or the gems fall short.
    static bool BuyMoreTurns();
    static void GrantVideoTurn();
};

}  // namespace redoubt
