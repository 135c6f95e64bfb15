#include "menu/arena/ArenaSeason.h"

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "state/GameDatas.h"

namespace redoubt {

namespace {

using enum TypeRank;

/// The first of March 2027 is a Monday.
bool VisitOn(int day, int hour) {
    Clock::Simulate(DateTime(2027, 3, day, hour));
    return ArenaSeason::CheckActiveArena();
}

void FightTo(int place) {
    GameDatas::StartBattleArena(true);
    GameDatas::TotalArenaRankPlay.Add(1);
    GameDatas::SetIndexRank(ArenaSeason::Rank(), place);
}

TEST(ArenaSeasonTest, TheLastPlaceDecidesTheRankOnce) {
    const struct {
        TypeRank before;
        int place;
        TypeRank after;
    } cases[] = {{Recruit, 4, Private}, {Recruit, 5, Recruit},   {Captain, 3, Major},
                 {General, 1, General}, {Sergeant, 27, Private}, {Sergeant, 26, Sergeant},
                 {Private, 30, Private}};
    for (const auto& [before, place, after] : cases) {
        const AppScope app;
        GameDatas::SetHighestRank(static_cast<int>(before));
        VisitOn(1, 20);
        FightTo(place);
        EXPECT_TRUE(VisitOn(2, 19));
        ArenaSeason::ClaimPrize();
        EXPECT_FALSE(VisitOn(3, 12));
        EXPECT_EQ(ArenaSeason::Rank(), after) << EnumName(before) << " " << place;
    }
}

TEST(ArenaSeasonTest, TicketsComeBackOnceADayWhileTheArenaIsOpen) {
    const AppScope app;
    const struct {
        int day, hour;
        float tickets;
    } visits[] = {{1, 18, 3}, {1, 19, 5}, {1, 23, 3}, {2, 0, 5}, {2, 18, 3}, {3, 12, 3}, {4, 19, 5}};
    for (const auto& [day, hour, tickets] : visits) {
        GameDatas::Tourament.Set(3);
        VisitOn(day, hour);
        EXPECT_EQ(GameDatas::Tourament(), tickets) << day << " " << hour;
    }
}

TEST(ArenaSeasonTest, SittingAnEventOutCostsTheRankThatWasWon) {
    const AppScope app;
    VisitOn(1, 20);
    FightTo(2);
    VisitOn(3, 12);
    ArenaSeason::ClaimPrize();
    EXPECT_EQ(GameDatas::Gem(), SO_RankData::Shared().GetRankDataByIndex(2, Recruit).gem);

    VisitOn(4, 20);
    VisitOn(6, 12);
    EXPECT_EQ(ArenaSeason::Rank(), Private);
    VisitOn(8, 20);
    EXPECT_EQ(ArenaSeason::Rank(), Recruit);
    EXPECT_EQ(GameDatas::TotalArenaRankActive(), 1);
}

TEST(ArenaSeasonTest, RivalsChangePlacesTwentyMinutesApartWhateverTheClockSays) {
    const AppScope app;
    const DateTime start(2027, 3, 1, 20);
    for (const auto& [minutes, isAllowed] :
         {std::pair{0, true}, {19, false}, {20, true}, {30, false}, {-60, true}, {-50, false}}) {
        Clock::Simulate(start.AddMinutes(minutes));
        EXPECT_EQ(ArenaSeason::TakeReshuffle(), isAllowed) << minutes;
    }
}

TEST(ArenaSeasonTest, APrizeLeftUnclaimedComesUpAgain) {
    const AppScope app;
    VisitOn(1, 20);
    FightTo(20);
    ASSERT_TRUE(VisitOn(2, 10));
    ArenaSeason::ClaimPrize();
    EXPECT_TRUE(VisitOn(2, 20));
    EXPECT_TRUE(VisitOn(3, 12));
}

}  // namespace

}  // namespace redoubt
