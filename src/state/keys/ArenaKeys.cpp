#include "state/keys/ArenaKeys.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "framework/helpers/Extensions.h"
#include "services/analytics/GameAnalytics.h"

namespace redoubt {

void ArenaKeys::IncreaseRank() {
    if (GetHighestRank() < kTopRank) GameAnalytics::LogTotalUpRankArena(TotalReplayArena());
    GetHighestRank.Add(1);
    EventDispatcher::PostEvent(EventID::OnOnRefreshUIRankArena, 0);
}

void ArenaKeys::DecreaseRank() {
    GetHighestRank.Add(-1);
    EventDispatcher::PostEvent(EventID::OnOnRefreshUIRankArena, 0);
}

void ArenaKeys::SetLastLogTimeRank() {
    GetLastLogTimeRank.Set(Clock::Now());
}

bool ArenaKeys::CheckNewArenaEvent() {
    if (!Extensions::CheckArenaTime() || EventStartDate() == Clock::Today()) return false;
    EventStartDate.Set(Clock::Today());
    return true;
}

DateTime ArenaKeys::EventDay() {
    if (ArenaEventDay().IsSet()) return ArenaEventDay();
    // An opening runs from one evening to the next: a day seen open at its end names its own.
    const DateTime seen = EventStartDate();
    if (!seen.IsSet() || Extensions::IsArenaTime(seen.AddDays(1).AddMinutes(-1))) return seen;
    return seen.AddDays(-1);
}

void ArenaKeys::TakeOverEarlierPrize() {
    if (RewardArenaPlace.IsStored()) return;
    // Only an earlier build has stored the flag without the place.
    if (!ActiveEventArenaFlag.IsStored()) return RewardArenaPlace.Set(0);
    const int rank = GetHighestRank();
    const int shownRank = rank == 0 || rank == kTopRank ? rank : rank - 1;
    const auto shown = static_cast<TypeRank>(shownRank);
    const bool hasClimbed = rank > 0 || GetIndexRank(TypeRank::Recruit) != kLadderPlaces;
    const bool waits = hasClimbed && !IsActiveEventArena() && !IsClaimRewardArenaRank();
    RewardArenaRank.Set(shownRank);
    RewardArenaPlace.Set(waits ? GetIndexRank(shown) : 0);
}

void ArenaKeys::StartBattleTimer() {
    if (!BattleStart().IsSet()) BattleStart.Set(Clock::Now());
}

void ArenaKeys::StopBattleAndAddTime() {
    const DateTime start = BattleStart();
    if (!start.IsSet()) return;
    // A clock that was set back takes no minutes away.
    GetPlayTimeMinutesPerDay.Add(std::max(0, ToInt((Clock::Now() - start).TotalMinutes())));
    BattleStart.Delete();
}

void ArenaKeys::ResetPlayTime() {
    BattleStart.Delete();
    GetPlayTimeMinutesPerDay.Delete();
}

}  // namespace redoubt
