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
