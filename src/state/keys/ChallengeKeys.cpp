/*
 * Divides time into 14-day cycles counted from an origin held in the app's state, and keeps each
 * mission's rank and progress for the current cycle. Cycle numbers hold for one run only, as the
 * origin is not stored; the cycle's start and the missions are.
 */
#include "state/keys/ChallengeKeys.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/time/Clock.h"

namespace redoubt {
namespace {

struct EventOrigin {
    DateTime time = Clock::Now();
};

/// Whole cycles since the origin, cut toward zero.
std::int64_t CycleOf(DateTime time) {
    return (time - ChallengeKeys::FirstEventStartDate()).Ticks() / ChallengeKeys::EventDuration.Ticks();
}

}  // namespace

DateTime ChallengeKeys::FirstEventStartDate() {
    return AppState<EventOrigin>().time;
}

bool ChallengeKeys::IsDuringEvent(DateTime now) {
    // On day 20 after the origin the cycle is 1, which runs from day 14 up to, but not including,
    // day 28.
    const DateTime start = FirstEventStartDate() + TimeSpan::FromTicks(CycleOf(now) * EventDuration.Ticks());
    return start <= now && now < start + EventDuration;
}

bool ChallengeKeys::IsNewEventCycle(DateTime lastCycleStart, DateTime now) {
    return CycleOf(lastCycleStart) < CycleOf(now);
}

DateTime ChallengeKeys::LastCheckTimeChallenge() {
    return CycleStart().Or(Clock::Now());
}

bool ChallengeKeys::CheckNewDayEventChallenge() {
    const DateTime last = LastCheckNewDayChallenge();
    if (last.IsSet() && Clock::Today() <= last.Date()) return false;
    // `last` is a copy, so the answer below still tells whether a day was stored before this call.
    LastCheckNewDayChallenge.Set(Clock::Now());
    return last.IsSet();
}

int ChallengeKeys::GetIndexRankMissionChallenge(MissionChallengeType mission) {
    return std::min(MissionRank(mission), kLastMissionRank);
}

void ChallengeKeys::SetIndexRankMissionChallenge(MissionChallengeType mission, int rank) {
    MissionRank.Set(mission, std::min(rank, kLastMissionRank));
}

// Leaves the cycle's start, the lab time and the relic flag as they are.
void ChallengeKeys::ResetEventChallenge() {
    FirstStartEventChallenge(false);
    TotalMissionChallenge.Set(0);
    for (const MissionChallengeType mission : EnumValues<MissionChallengeType>()) {
        SetIndexRankMissionChallenge(mission, 1);
        SetProgressMissionChallenge(mission, 0);
        CompleteMissionChallenge(mission, false);
    }
}

}  // namespace redoubt
