#pragma once

#include "state/ids/TypeRank.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The player's standing in the arena, and the state of its current event.
class ArenaKeys {
public:
    static constexpr int kTopRank = static_cast<int>(TypeRank::General);
    static constexpr int kLadderPlaces = 30;

    /// The number of a `TypeRank`.
    static constexpr Stored<int> GetHighestRank{
        "HighestRank", {.adjust = Clamped<0, kTopRank>, .range = Between(0, kTopRank)}};
    static constexpr Setter SetHighestRank{GetHighestRank};
    static void IncreaseRank();
    static void DecreaseRank();
    /// The place on a rank's ladder, from 1.
    static constexpr Stored<int, TypeRank> GetIndexRank{
        "IndexRank",
        {.initial = kLadderPlaces, .adjust = Clamped<1, kLadderPlaces>, .range = Between(1, kLadderPlaces)}};
    static constexpr Setter SetIndexRank{GetIndexRank};
    static constexpr Stored<int, TypeRank> GetHighestWaveInRank{"HighestWaveInRank",
                                                                {.range = NotBelow(0), .onlyRises = true}};
    static constexpr Setter SetHighestWaveInRank{GetHighestWaveInRank};

    /// When the ladder was last refreshed.
    static constexpr Stored<PlainDate<DateText::Culture>> GetLastLogTimeRank{"LastLogTimeResetRankArena"};
    static void SetLastLogTimeRank();
    static bool IsResetRank() { return GetLastLogTimeRank().IsSet(); }

    /// True at the first call of a day, while the arena is open.
    static bool CheckNewArenaEvent();
    /// Set while an event runs.
    static constexpr Stored<bool> ActiveEventArenaFlag{"ResetRankArena"};
    static constexpr Setter ActiveEventArena{ActiveEventArenaFlag};
    /// A save from before the day was kept holds only the flag; one from a build that kept the day in the
    /// flag's place, only the day.
    static bool IsActiveEventArena() { return ActiveEventArenaFlag() || ArenaEventDay().IsSet(); }
    /// The day whose evening opened the current event; not set between events.
    static constexpr Stored<PlainDate<DateText::DayStamp>> ArenaEventDay{"ArenaEventDay"};
    /// The day of the current event, also in a save that holds only the flag: the event's is then the
    /// opening of the last day on which the arena was seen open.
    static DateTime EventDay();
    static constexpr Stored<bool> IsResetTouramentArena{"IsResetTouramentArena"};
    static constexpr Setter ResetTouramentArena{IsResetTouramentArena};
    /// Set once the prize is claimed, and cleared when a fought event ends.
    static constexpr Stored<bool> IsClaimRewardArenaRank{"IsClaimRewardArenaRank"};
    static constexpr Setter ClaimRewardArenaRank{IsClaimRewardArenaRank};
    /// The prize that the last event fought has won, until it is claimed: the rank that it was fought in, and
    /// the place that it ended at (0 while no prize waits).
    static constexpr Stored<int> RewardArenaRank{
        "RewardArenaRank", {.adjust = Clamped<0, kTopRank>, .range = Between(0, kTopRank)}};
    static constexpr Stored<int> RewardArenaPlace{
        "RewardArenaPlace", {.adjust = Clamped<0, kLadderPlaces>, .range = Between(0, kLadderPlaces)}};
    /// A save of an earlier build knows only whether the prize was claimed. Its unclaimed prize was shown by
    /// the rank below the player's (the lowest and highest ranks by their own) at its place, and now waits
    /// so until it is claimed. Nothing waits for one who has never climbed, nor in the middle of an event,
    /// where that build had already cleared the flag. Call it before the prize is read.
    static void TakeOverEarlierPrize();
    /// Whether a battle has been played in the current event, under both of its names.
    static constexpr Stored<bool> IsArenaChain{"ArenaChain"};
    static constexpr Setter ArenaChain{IsArenaChain};
    static constexpr auto& IsBattleArena = IsArenaChain;
    static constexpr auto& StartBattleArena = ArenaChain;

    static constexpr Stored<bool> IsFirstPlayArena{"IsFirstPlayArena", {.adjust = AlwaysTrue}};
    static constexpr Stored<int> TotalArenaRankPlay{"TotalArenaRankPlay", {.range = NotBelow(0)}};
    static constexpr Stored<int> TotalArenaRankActive{"TotalArenaRankActive", {.range = NotBelow(0)}};
    static constexpr Stored<int> TotalReplayArena{"TotalReplayArena", {.range = NotBelow(0)}};

    /// Whole minutes of battle in the current event.
    static constexpr Stored<PlainInt> GetPlayTimeMinutesPerDay{"KEY_PlayTotalMinutes",
                                                               {.range = NotBelow(0)}};
    static void StartBattleTimer();
    static void StopBattleAndAddTime();
    static void ResetPlayTime();

private:
    static constexpr Stored<PlainDate<DateText::DayStamp>> EventStartDate{"LastEventStartDate"};
    static constexpr Stored<PlainDate<DateText::Ticks>> BattleStart{"KEY_PlayStartTicks"};
};

}  // namespace redoubt
