/*
 * Keeps the books of the wheel in GameDatas, with no state of its own. Use takes a spin and
 * records a debt, and PayPrize settles it. The purchase methods all go through purchaseCount,
 * which starts a new day's count when needed.
 */
#include "menu/wheel/SpinPurse.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "state/GameDatas.h"

namespace redoubt {

namespace {

constexpr float priceGemMoreTurn1 = 5;
constexpr float priceGemMoreTurn2 = 10;
constexpr int kSpinsPerPurchase = 2;

}  // namespace

bool SpinPurse::HasSpin() {
    return GameDatas::IsSpinFree() || GameDatas::CountSpinFree() > 0;
}

void SpinPurse::Use(const LuckyDraw& prize) {
    if (GameDatas::IsSpinFree()) {
        GameDatas::SetIsSpinFree(false);
    } else {
        GameDatas::CountSpinFree.Add(-1);
    }
    GameDatas::OwedSpinCurrency.Set(prize.currencyType);
    GameDatas::OwedSpinAmount.Set(prize.amount);
}

std::optional<Reward> SpinPurse::PayPrize() {
    const Reward prize(GameDatas::OwedSpinCurrency(), GameDatas::OwedSpinAmount());
    if (prize.amount <= 0) return std::nullopt;
    // The debt is deleted before the grant, so a further call finds nothing to pay and the prize
    // is not given twice.
    GameDatas::OwedSpinAmount.Delete();
    prize.Grant();
    return prize;
}

int SpinPurse::purchaseCount() {
    // Reading the count also resets it when the stored day is not today, so callers need no reset
    // of their own.
    if (GameDatas::GetLastPurchaseDate() != Clock::Now().ToDayStamp()) {
        GameDatas::SetMoreTurnPurchaseCount(0);
        GameDatas::SetLastPurchaseDate();
    }
    return GameDatas::GetMoreTurnPurchaseCount();
}

float SpinPurse::priceGem() {
    return purchaseCount() == 0 ? priceGemMoreTurn1 : priceGemMoreTurn2;
}

bool SpinPurse::BuyMoreTurns() {
    // The limit is tested before any gems are taken. In one day the first purchase costs 5 and the
    // second 10, for 2 spins each; a third is refused.
    if (purchaseCount() >= kPurchasesPerDay) return false;
    if (!GameDatas::BuyUsingCurrency(CurrencyType::GEM, priceGem())) return false;
    GameDatas::GetMoreTurnPurchaseCount.Add(1);
    GameDatas::CountSpinFree.Add(kSpinsPerPurchase);
    return true;
}

void SpinPurse::GrantVideoTurn() {
    // Raises the spins in hand to at least one: 0 becomes 1, and 3 stays 3.
    GameDatas::CountSpinFree.Set(std::max(1, GameDatas::CountSpinFree()));
}

}  // namespace redoubt
