/*
 * Reads and checks the wheel's prizes, and turns a roll into a winner by weight.
 */
#include "menu/wheel/SO_LuckyDraw.h"
#include "engine/core/TableReaders.h"

namespace redoubt {

namespace {

constexpr int piecesMin = 2;
constexpr int piecesMax = 12;

LuckyDraw ReadPrize(const Table& row) {
    row.Require(row["rate"].Float() >= 0, "has a negative rate");
    return {row["currencyType"].Enum<CurrencyType>(), row["amount"].IntAtLeast(1), row["rate"].Float(),
            Color::Named(row["color"].Text())};
}

}  // namespace

REGISTER_TABLE(SO_LuckyDraw::kTable, SO_LuckyDraw);

SO_LuckyDraw::SO_LuckyDraw(const Table& table) : luckyDraws(table.Map(ReadPrize)) {
    const int count = static_cast<int>(luckyDraws.size());
    // The lower bound is tested first, which also keeps a count of 0 out of the remainder. Between
    // 2 and 12 only 7 and 11 fail to divide 360.
    table.Require(count >= piecesMin && count <= piecesMax && 360 % count == 0,
                  "needs 2 to 12 prizes, and a number of them that divides 360");
    for (const LuckyDraw& prize : luckyDraws) accumulatedWeight += prize.rate;
    table.Require(accumulatedWeight > 0, "You can't set all pieces chance to zero");
}

// Walks the prizes, adding up weights until the sum reaches the roll's share of the total. With
// rates 1, 0 and 3 a roll of 0.25 needs 1 and wins index 0, while 0.5 needs 2 and wins index 2.
// Zero rates are skipped, so even a roll of 0 cannot win one.
int SO_LuckyDraw::Pick(double roll) const {
    int winner = 0;
    double weight = 0;
    for (int index = 0; index < std::ssize(luckyDraws); ++index) {
        if (luckyDraws[index].rate == 0) continue;
        // Set before the test, so if rounding keeps the sum just short, the last prize with a
        // weight wins.
        winner = index;
        weight += luckyDraws[index].rate;
        if (weight >= roll * accumulatedWeight) break;
    }
    return winner;
}

}  // namespace redoubt
