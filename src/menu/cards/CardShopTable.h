#pragma once

#include <string_view>
#include <vector>

#include "state/ids/CardID.h"

namespace redoubt {

class Table;

/// The cards that join the draw at one unlock level.
struct UnlockCardLevel {
    std::vector<CardID> list_card;
};

/// What cards and their slots cost in gems, and which cards the draw gives.
struct CardShopTable {
    static constexpr std::string_view kTable = "data/card_shop.json";

    explicit CardShopTable(const Table& table);
    static const CardShopTable& Get();

    /// By slot number.
    std::vector<int> slotPrices;
    /// By the level that a card is raised from.
    std::vector<int> upgradePrices;
    int priceRollX1 = 0;
    int priceRollX5 = 0;
    std::vector<UnlockCardLevel> levelUnlockCards;
};

}  // namespace redoubt
