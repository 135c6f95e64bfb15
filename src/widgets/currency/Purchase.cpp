/*
 * Compares balances with prices and takes payments, with a sound only for a payment that
 * succeeded.
 */
#include "widgets/currency/Purchase.h"

#include "framework/audio/AudioManager.h"
#include "state/GameDatas.h"

namespace redoubt {

// A balance exactly equal to the price is enough.
bool CanAfford(CurrencyType type, float price) {
    return GameDatas::GetCurrency(type) >= price;
}

bool TryPay(CurrencyType type, float price) {
    const bool paid = GameDatas::BuyUsingCurrency(type, price);
    if (paid) AudioManager::PlaySoundStatic("purchase");
    return paid;
}

}  // namespace redoubt
