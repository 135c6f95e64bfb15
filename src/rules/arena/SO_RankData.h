#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppState.h"
#include "state/ids/TypeRank.h"

namespace redoubt {

class Table;

/// The prize of one band of places.
struct RankData {
    int gem, powerStone;
};

/// What each place on each rank's ladder wins at the end of an arena event.
class SO_RankData {
public:
    static const SO_RankData& Shared();
    static constexpr std::string_view kTable = "data/arena/prizes.json";

    explicit SO_RankData(const Table& table);

    /// The band that a place is in, from 0. A place that is not on the ladder is in the first.
    static int GetIndexRange(int place);
    const RankData& GetRankDataByIndex(int place, TypeRank rank) const {
        return GetAllRankDataByIndex(rank)[GetIndexRange(place)];
    }
    /// By band.
    const std::vector<RankData>& GetAllRankDataByIndex(TypeRank rank) const {
        return rewardRankDicts.at(rank);
    }

    /// The places of each band: "1", "2", "3-4"...
    std::vector<std::string> textRank;

private:
    std::map<TypeRank, std::vector<RankData>> rewardRankDicts;
};

}  // namespace redoubt
