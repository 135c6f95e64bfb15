/*
 * Divides the ladder into bands of places and loads each rank's prizes by band. The labels, the
 * prize lists and GetIndexRange share one band index, which comes from kLastPlaceOfBand.
 */
#include "rules/arena/SO_RankData.h"

#include <algorithm>
#include <array>

#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"

namespace redoubt {
namespace {

// Must stay in ascending order for the binary search in GetIndexRange. Another band also needs
// another gem and powerStone entry in every rank's row, or loading fails.
constexpr std::array kLastPlaceOfBand{1, 2, 4, 6, 8, 10, 12, 15, 22, 30};

}  // namespace

REGISTER_TABLE(SO_RankData::kTable, SO_RankData);

const SO_RankData& SO_RankData::Shared() {
    return TableReaders::Records<SO_RankData>(kTable);
}

SO_RankData::SO_RankData(const Table& table) {
    int first = 1;
    // Each band starts just after the one before: 12 is followed by 15, so that label is "13-15",
    // while 1 and 2 stand alone.
    for (const int last : kLastPlaceOfBand) {
        textRank.push_back(first == last ? std::to_string(last)
                                         : std::to_string(first) + "-" + std::to_string(last));
        first = last + 1;
    }

    table.RequireKeysAre<TypeRank>();
    for (const TypeRank rank : EnumValues<TypeRank>()) {
        const Table row = table[EnumName(rank)];
        const std::vector<int> gems = row["gem"].IntsAtLeast(0), stones = row["powerStone"].IntsAtLeast(0);
        row.Require(gems.size() == textRank.size() && stones.size() == textRank.size(),
                    "needs a prize for each band");
        for (std::size_t band = 0; band < gems.size(); ++band)
            rewardRankDicts[rank].push_back({gems[band], stones[band]});
    }
}

int SO_RankData::GetIndexRange(int place) {
    // Without this, place 31 would get index 10, one past the last prize. Place 5 finds 6 as the
    // first entry not below it, which is index 3.
    if (place > kLastPlaceOfBand.back()) return 0;
    return static_cast<int>(std::ranges::lower_bound(kLastPlaceOfBand, place) - kLastPlaceOfBand.begin());
}

}  // namespace redoubt
