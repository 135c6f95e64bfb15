#pragma once

#include <string_view>

namespace redoubt {

/// What one offer of the shop gives, and what it costs.
struct BasePack {
    /// The pack of that key in the shop's table.
    static BasePack Named(std::string_view key);

    int amount = 0;
    /// In gems; 0 for a free offer.
    int price = 0;
};

}  // namespace redoubt
