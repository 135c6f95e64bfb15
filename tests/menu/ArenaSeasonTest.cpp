#include "menu/arena/ArenaSeason.h"

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "framework/prefs/SavePrefs.h"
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

/// The Monday evening's event is fought to a place; then come the visits of the week, the prize claimed at
/// once.
TEST(ArenaSeasonTest, AnEventFoughtMovesTheRankAndPaysItsPrizeOnce) {
    const struct {
        TypeRank before;
        int place;
        TypeRank after;
        float gems;
    } cases[] = {{Recruit, 4, Private, 70},  {Recruit, 5, Recruit, 60},   {Captain, 3, Major, 185},
                 {General, 1, General, 400}, {Sergeant, 27, Private, 40}, {Sergeant, 26, Sergeant, 40},
                 {Private, 30, Private, 30}};
    // With the close seen on Tuesday evening, or first noticed when Thursday's opening begins.
    const std::vector<std::pair<int, int>> weeks[] = {{{2, 19}, {3, 12}, {4, 20}, {5, 10}, {5, 20}},
                                                      {{4, 20}, {5, 10}, {5, 20}}};
    for (const auto& [before, place, after, gems] : cases) {
        for (const auto& visits : weeks) {
            const AppScope app;
            GameDatas::SetHighestRank(static_cast<int>(before));
            VisitOn(1, 20);
            FightTo(place);
            int prizes = 0;
            for (const auto& [day, hour] : visits) {
                if (!VisitOn(day, hour)) continue;
                ++prizes;
                ArenaSeason::ClaimPrize();
            }
            SCOPED_TRACE(EnumName(before) + " " + std::to_string(place) + ", from March " +
                         std::to_string(visits.front().first));
            EXPECT_EQ(prizes, 1);
            EXPECT_EQ(GameDatas::Gem(), gems);
            EXPECT_EQ(ArenaSeason::Rank(), after);
        }
    }
}

/// The arena's keys in saves of earlier builds, through the event that opened on Monday evening.
struct Entry {
    const char* key;
    float number;
    const char* text = nullptr;
};
using Save = std::vector<Entry>;
/// Before the event's day and prize were stored: a Captain who looked in and did not fight; a Recruit who
/// fought to place 2; the same, once the close had shown his prize; and once he had claimed it.
const Save kOpened{{"HighestRank", 3},
                   {"LastEventStartDate", 0, "2027-03-01"},
                   {"ResetRankArena", 1},
                   {"IsResetTouramentArena", 1},
                   {"IsClaimRewardArenaRank", 0},
                   {"IsFirstPlayArena", 1},
                   {"TotalArenaRankActive", 1},
                   {"Tourament", 5}};
const Save kFought{{"IndexRankRecruit", 2},       {"LastEventStartDate", 0, "2027-03-01"},
                   {"ResetRankArena", 1},         {"IsResetTouramentArena", 1},
                   {"IsClaimRewardArenaRank", 0}, {"ArenaChain", 1},
                   {"IsFirstPlayArena", 1},       {"TotalArenaRankPlay", 1},
                   {"TotalArenaRankActive", 1},   {"Tourament", 4}};
const Save kShown{{"HighestRank", 1},
                  {"IndexRankRecruit", 2},
                  {"LastEventStartDate", 0, "2027-03-01"},
                  {"ResetRankArena", 0},
                  {"IsResetTouramentArena", 0},
                  {"IsClaimRewardArenaRank", 0},
                  {"ArenaChain", 0},
                  {"IsFirstPlayArena", 1},
                  {"TotalArenaRankPlay", 1},
                  {"TotalArenaRankActive", 1},
                  {"Tourament", 4}};
Save Claimed() {
    Save save = kShown;
    save.insert(save.end(), {{"IsClaimRewardArenaRank", 1}, {"GEM", 85}, {"POWER_STONE", 17}});
    return save;
}
/// Since then, and before both were kept side by side: the Captain, without the flag.
const Save kOpenedByDay{{"HighestRank", 3},
                        {"LastEventStartDate", 0, "2027-03-01"},
                        {"ArenaEventDay", 0, "2027-03-01"},
                        {"TotalArenaRankActive", 1},
                        {"Tourament", 5}};

void Load(const Save& save) {
    for (const auto& [key, number, text] : save) {
        if (text) {
            SavePrefs::SetString(key, text);
        } else {
            SavePrefs::SetFloat(key, number);
        }
    }
}

/// Each save plays on as the build that made it would have played it on, with the prize paid once and an
/// event sat out costing one rank.
TEST(ArenaSeasonTest, AnEventUnderWayInAnEarlierSavePlaysOn) {
    struct Visit {
        int day, hour;
        TypeRank rank;
        bool hasPrize;
    };
    const struct {
        Save save;
        std::vector<Visit> visits;
        float gems;
    } cases[] = {
        {kOpened, {{1, 22, Captain, false}, {2, 20, Captain, false}, {4, 20, Sergeant, false}}, 0},
        {kOpened, {{4, 20, Sergeant, false}}, 0},
        {kFought, {{1, 23, Recruit, false}, {2, 20, Private, true}, {4, 20, Private, false}}, 85},
        {kFought, {{4, 20, Private, true}, {5, 10, Private, false}, {8, 20, Recruit, false}}, 85},
        {kShown, {{2, 20, Private, true}, {4, 20, Private, false}}, 85},
        {kShown, {{4, 20, Private, true}, {5, 20, Private, false}}, 85},
        {Claimed(), {{2, 21, Private, false}, {4, 20, Private, false}}, 85},
        {kOpenedByDay, {{1, 22, Captain, false}, {4, 20, Sergeant, false}}, 0},
    };
    int number = 0;
    for (const auto& [save, visits, gems] : cases) {
        SCOPED_TRACE(++number);
        const AppScope app;
        Load(save);
        for (const auto& [day, hour, rank, hasPrize] : visits) {
            EXPECT_EQ(VisitOn(day, hour), hasPrize) << "March " << day;
            EXPECT_EQ(ArenaSeason::Rank(), rank) << "March " << day;
            ArenaSeason::ClaimPrize();
        }
        EXPECT_EQ(GameDatas::Gem(), gems);
    }
}

/// So that an earlier build can play on a save of this one: a prize claimed, and the next fought event's
/// waiting to be.
TEST(ArenaSeasonTest, TheEventsFlagsKeepTheirMeaning) {
    const AppScope app;
    VisitOn(1, 20);
    EXPECT_TRUE(GameDatas::ActiveEventArenaFlag());
    FightTo(3);
    ArenaSeason::ClaimPrize();
    EXPECT_FALSE(GameDatas::IsClaimRewardArenaRank());
    VisitOn(2, 20);
    EXPECT_FALSE(GameDatas::ActiveEventArenaFlag());
    EXPECT_FALSE(GameDatas::IsClaimRewardArenaRank());
    ArenaSeason::ClaimPrize();
    EXPECT_TRUE(GameDatas::IsClaimRewardArenaRank());

    VisitOn(4, 20);
    FightTo(10);
    EXPECT_TRUE(GameDatas::IsClaimRewardArenaRank());
    VisitOn(5, 20);
    EXPECT_FALSE(GameDatas::IsClaimRewardArenaRank());
    ArenaSeason::ClaimPrize();
    EXPECT_TRUE(GameDatas::IsClaimRewardArenaRank());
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

TEST(ArenaSeasonTest, AnEventSatOutCostsOneRankInAll) {
    const struct {
        TypeRank before;
        std::vector<std::pair<int, int>> visits;
        TypeRank after;
    } cases[] = {{Captain, {{1, 20}, {2, 20}, {4, 20}}, Sergeant},
                 {Captain, {{1, 20}, {4, 20}, {5, 20}}, Sergeant},
                 {Captain, {{1, 20}, {3, 12}, {11, 20}}, Sergeant},
                 {Private, {{1, 20}, {2, 20}, {4, 20}}, Recruit},
                 {Recruit, {{1, 20}, {2, 20}, {4, 20}}, Recruit},
                 // Thursday's event goes on through a clock set back to Monday's opening.
                 {Captain, {{4, 20}, {1, 20}, {5, 10}}, Captain}};
    for (const auto& [before, visits, after] : cases) {
        const AppScope app;
        GameDatas::SetHighestRank(static_cast<int>(before));
        for (const auto& [day, hour] : visits) EXPECT_FALSE(VisitOn(day, hour)) << day << " " << hour;
        EXPECT_EQ(ArenaSeason::Rank(), after) << EnumName(before) << " until March " << visits.back().first;
    }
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

TEST(ArenaSeasonTest, APrizeComesWithTheCloseAndWaitsUntilItIsClaimed) {
    const AppScope app;
    VisitOn(1, 20);
    FightTo(20);
    EXPECT_FALSE(VisitOn(2, 10));
    for (const auto& [day, hour] : {std::pair{2, 20}, {3, 12}, {4, 20}, {5, 10}}) {
        EXPECT_TRUE(VisitOn(day, hour)) << day << " " << hour;
    }
    ArenaSeason::ClaimPrize();
    ArenaSeason::ClaimPrize();
    EXPECT_EQ(GameDatas::Gem(), SO_RankData::Shared().GetRankDataByIndex(20, Recruit).gem);
    EXPECT_FALSE(VisitOn(5, 11));
}

}  // namespace

}  // namespace redoubt
