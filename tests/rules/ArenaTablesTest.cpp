/*
 * Checks the arena's tables: the prize band of each place, and the waves given to bots around the
 * player's own place.
 */
#include "rules/arena/SO_RankBotData.h"
#include "rules/arena/SO_RankData.h"
#include "support/EngineTest.h"

namespace redoubt {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using ArenaTablesTest = EngineTest;

TEST_F(ArenaTablesTest, APlaceWinsThePrizeOfItsBand) {
    // Places run from 1 to 30 and bands from 0; the places 0 and 31 just outside fall back to band
    // 0.
    for (const auto& [place, band] :
         {std::pair{0, 0}, {1, 0}, {2, 1}, {4, 2}, {5, 3}, {15, 7}, {16, 8}, {23, 9}, {30, 9}, {31, 0}}) {
        EXPECT_EQ(SO_RankData::GetIndexRange(place), band) << place;
    }
    const SO_RankData& prizes = SO_RankData::Shared();
    EXPECT_EQ(prizes.textRank.at(7), "13-15");
    EXPECT_EQ(&prizes.GetRankDataByIndex(14, TypeRank::Major),
              &prizes.GetAllRankDataByIndex(TypeRank::Major).at(7));
}

TEST_F(ArenaTablesTest, OpponentsAboveThePlayerHaveGoneFurtherAndThoseBelowLessFar) {
    SO_RankBotData& ladder = SO_RankBotData::Shared();
    ladder.ShuffleBotRanks();
    // With the player at place 5 and wave 40, index 0 is 33 to 36 waves ahead and index 4 is 1 to
    // 4 behind.
    ladder.AdjustBotWaves(5, 40);

    EXPECT_THAT(ladder.botList.at(0).wave, AllOf(Ge(73), Le(76)));
    EXPECT_THAT(ladder.botList.at(4).wave, AllOf(Ge(36), Le(39)));
    EXPECT_EQ(ladder.botList.at(29).wave, 0);
    EXPECT_EQ(ladder.botList.at(29).indexRank, 30);
}

}  // namespace
}  // namespace redoubt
