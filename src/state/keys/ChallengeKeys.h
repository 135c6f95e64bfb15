#pragma once

#include "state/ids/MissionChallengeType.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// The 14-day event: its clock and its missions.
class ChallengeKeys {
public:
    static constexpr TimeSpan EventDuration = TimeSpan::FromDays(14);
    /// The origin of the cycles: the moment at which this run first asked for it.
    static DateTime FirstEventStartDate();
    static bool IsDuringEvent(DateTime now);
    static bool HasEventEnded(DateTime now) { return !IsDuringEvent(now); }
    static bool IsNewEventCycle(DateTime lastCycleStart, DateTime now);

    /// The start of the current cycle; the present until one is stored.
    static DateTime LastCheckTimeChallenge();
    static void LastCheckTimeChallenge(DateTime start) { CycleStart.Set(start); }
    static constexpr Stored<PlainDate<DateText::Culture>> LastCheckNewDayChallenge{
        "LastCheckNewDayChallenge"};
    /// True at the first call of each day after the very first call.
    static bool CheckNewDayEventChallenge();

    static constexpr Stored<bool> IsFirstStartEventChallenge{"IsFirstStartEventChallenge"};
    static constexpr Setter FirstStartEventChallenge{IsFirstStartEventChallenge};
    static constexpr Stored<bool> IsRandomRelicReward{"RandomRelicReward"};
    static constexpr Setter RandomRelicReward{IsRandomRelicReward};
    static constexpr Stored<int> TotalMissionChallenge{"TotalMissionChallenge", {.range = NotBelow(0)}};
    /// Seconds of finished research.
    static constexpr Stored<float> TotalTimeUpgradeLab{"TotalTimeUpgradeLab", {.range = kAmount}};

    static constexpr int kLastMissionRank = 3;
    static int GetIndexRankMissionChallenge(MissionChallengeType mission);
    static void SetIndexRankMissionChallenge(MissionChallengeType mission, int rank);
    static constexpr Stored<int, MissionChallengeType> GetProgressMissionChallenge{"ProgressMissionChallenge",
                                                                                   {.range = NotBelow(0)}};
    static constexpr Setter SetProgressMissionChallenge{GetProgressMissionChallenge};
    /// Whether the mission's last rank has been claimed in this cycle.
    static constexpr Stored<bool, MissionChallengeType> IsCompletedMissionChallenge{
        "CompletedMissionChallenge"};
    static constexpr Setter CompleteMissionChallenge{IsCompletedMissionChallenge};

    /// Puts every mission back to its start, for a new cycle.
    static void ResetEventChallenge();

private:
    static constexpr Stored<PlainDate<DateText::Culture>> CycleStart{"LastEventCheckTime"};
    static constexpr Stored<int, MissionChallengeType> MissionRank{
        "IndexRankMissionChallenge", {.initial = 1, .range = Between(1, kLastMissionRank)}};
};

}  // namespace redoubt
