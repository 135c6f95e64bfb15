#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Table.h"
#include "state/ids/CurrencyType.h"

namespace redoubt {

/// One prize of the wheel.
struct LuckyDraw {
    CurrencyType currencyType{};
    int amount = 0;
    /// Its weight among the prizes.
    float rate = 0;
    Color color;
};

/// The wheel's prizes, clockwise from the top.
class SO_LuckyDraw {
public:
    static constexpr std::string_view kTable = "data/lucky_draw.json";

    explicit SO_LuckyDraw(const Table& table);

    /// The index of the prize that a roll from 0 to 1 wins.
    int Pick(double roll) const;

    const std::vector<LuckyDraw> luckyDraws;

private:
    double accumulatedWeight = 0;
};

}  // namespace redoubt
