#pragma once

#include <functional>

#include "state/ids/CurrencyType.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The player's balances.
class CurrencyKeys {
public:
    static constexpr Stored<float> Gold{"GOLD", {.range = kAmount, .posts = EventID::OnGoldChanged}};
    static constexpr Stored<float> Gem{"GEM", {.range = kAmount, .posts = EventID::OnGemChanged}};
    static constexpr Stored<float> PowerStone{"POWER_STONE",
                                              {.range = kAmount, .posts = EventID::OnPowerStoneChanged}};
    static constexpr Stored<float> Badges{"Badges", {.range = kAmount, .posts = EventID::OnBadgesChanged}};
    static constexpr Stored<float> ArmorSphere{"ArmorSphere",
                                               {.range = kAmount, .posts = EventID::OnArmorSphereChanged}};
    static constexpr Stored<float> PowerSphere{"PowerSphere",
                                               {.range = kAmount, .posts = EventID::OnPowerSphereChanged}};
    static constexpr Stored<float> EngineSphere{"EngineSphere",
                                                {.range = kAmount, .posts = EventID::OnEngineSphereChanged}};
    static constexpr Stored<float> CryogenicSphere{
        "CryogenicSphere", {.range = kAmount, .posts = EventID::OnCryogenicSphereChanged}};
    /// Arena tickets.
    static constexpr Stored<float> Tourament{"Tourament",
                                             {.range = kAmount, .posts = EventID::OnTouramentChanged}};

    static void AddCurrency(CurrencyType type, float amount);

    /// These three take gold, gems, power stones or badges, and throw for a sphere.
    static float GetCurrency(CurrencyType type);
    static void SetCurrency(CurrencyType type, float value);
    /// Pays when the balance covers the amount. The outcome goes to the callback, and is returned.
    static bool BuyUsingCurrency(CurrencyType type, float amount,
                                 const std::function<void(bool)>& OnBuySuccess = {});
};

}  // namespace redoubt
