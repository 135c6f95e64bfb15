/*
 * Maps a currency's type to its stored balance, so that callers can add, read, set and pay by
 * type. Payment goes through the same lookup as reading, which leaves the spheres out; only adding
 * knows them.
 */
#include "state/keys/CurrencyKeys.h"

#include <stdexcept>

namespace redoubt {
namespace {

const Stored<float>& BalanceOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::GOLD: return CurrencyKeys::Gold;
        case CurrencyType::GEM: return CurrencyKeys::Gem;
        case CurrencyType::POWER_STONE: return CurrencyKeys::PowerStone;
        case CurrencyType::BADGES: return CurrencyKeys::Badges;
        // Spheres end here too, so a payment in one throws before its callback is called.
        default: throw std::invalid_argument("Invalid currency type");
    }
}

}  // namespace

void CurrencyKeys::AddCurrency(CurrencyType type, float amount) {
    switch (type) {
        case CurrencyType::ARMOR_SPHERE: return ArmorSphere.Add(amount);
        case CurrencyType::POWER_SPHERE: return PowerSphere.Add(amount);
        case CurrencyType::ENGINE_SPHERE: return EngineSphere.Add(amount);
        case CurrencyType::CRYOGENIC_SPHERE: return CryogenicSphere.Add(amount);
        default: return BalanceOf(type).Add(amount);
    }
}

float CurrencyKeys::GetCurrency(CurrencyType type) {
    return BalanceOf(type)();
}

void CurrencyKeys::SetCurrency(CurrencyType type, float value) {
    BalanceOf(type).Set(value);
}

bool CurrencyKeys::BuyUsingCurrency(CurrencyType type, float amount,
                                    const std::function<void(bool)>& OnBuySuccess) {
    const float balance = GetCurrency(type);
    // A balance equal to the amount suffices: paying 50 out of 50 leaves 0.
    const bool isCovered = balance >= amount;
    if (isCovered) SetCurrency(type, balance - amount);
    // Called after the balance is stored, and also with false when nothing was paid.
    if (OnBuySuccess) OnBuySuccess(isCovered);
    return isCovered;
}

}  // namespace redoubt
