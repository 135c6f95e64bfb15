#pragma once

#include <functional>

#include "state/ids/CurrencyType.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The player's balances.
class CurrencyKeys {
public:
    static constexpr Stored<float> Gold{"GOLD", {.bound = NotBelowZero, .posts = EventID::OnGoldChanged}};
    static constexpr Stored<float> Gem{"GEM", {.bound = NotBelowZero, .posts = EventID::OnGemChanged}};
    static constexpr Stored<float> PowerStone{"POWER_STONE",
                                              {.bound = NotBelowZero, .posts = EventID::OnPowerStoneChanged}};
    static constexpr Stored<float> Badges{"Badges",
                                          {.bound = NotBelowZero, .posts = EventID::OnBadgesChanged}};
    static constexpr Stored<float> ArmorSphere{
        "ArmorSphere", {.bound = NotBelowZero, .posts = EventID::OnArmorSphereChanged}};
    static constexpr Stored<float> PowerSphere{
        "PowerSphere", {.bound = NotBelowZero, .posts = EventID::OnPowerSphereChanged}};
    static constexpr Stored<float> EngineSphere{
        "EngineSphere", {.bound = NotBelowZero, .posts = EventID::OnEngineSphereChanged}};
    static constexpr Stored<float> CryogenicSphere{
        "CryogenicSphere", {.bound = NotBelowZero, .posts = EventID::OnCryogenicSphereChanged}};
    /// Arena tickets.
    static constexpr Stored<float> Tourament{"Tourament",
                                             {.bound = NotBelowZero, .posts = EventID::OnTouramentChanged}};

    static void AddCurrency(CurrencyType type, float amount);

    /// These three take gold, gems, power stones or badges, and throw for a sphere.
    static float GetCurrency(CurrencyType type);
    static void SetCurrency(CurrencyType type, float value);
    /// Pays when the balance covers the amount. The outcome goes to the callback, and is returned.
    static bool BuyUsingCurrency(CurrencyType type, float amount,
                                 const std::function<void(bool)>& OnBuySuccess = {});
};

}  // namespace redoubt
