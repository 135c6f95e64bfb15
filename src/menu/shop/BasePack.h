#pragma once

#include <string_view>

#include "widgets/rewards/Reward.h"

namespace redoubt {

/// What one offer of the shop gives, and what it costs.
struct BasePack {
    /// The pack of that key in the shop's table.
    BasePack(CurrencyType type, std::string_view key);

    Reward Goods() const { return Reward(currencyType, amount); }

    CurrencyType currencyType;
    int amount = 0;
    /// In gems; 0 for a free offer.
    int price = 0;
};

struct GemPack : BasePack {
    explicit GemPack(std::string_view key) : BasePack(CurrencyType::GEM, key) {}
};

struct GoldPack : BasePack {
    explicit GoldPack(std::string_view key) : BasePack(CurrencyType::GOLD, key) {}
};

}  // namespace redoubt
