#include "menu/arena/ArenaSeason.h"

#include "engine/time/Clock.h"
#include "framework/helpers/Extensions.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

namespace {

constexpr float kTickets = 5;
constexpr TimeSpan kReshuffleWait = TimeSpan::FromMinutes(20);

/// One left unfought costs a rank as the next begins.
void BeginEvent() {
    if (GameDatas::TotalArenaRankPlay() < GameDatas::TotalArenaRankActive()) {
        GameDatas::DecreaseRank();
        GameDatas::TotalArenaRankPlay.Set(0);
        GameDatas::TotalArenaRankActive.Set(0);
    }
    GameDatas::TotalArenaRankActive.Add(1);
    GameDatas::ActiveEventArena(true);
    GameDatas::ArenaEventDay.Set(Extensions::ArenaDay(Clock::Now()));
}

/// Only an event that was fought wins a prize and moves the player by place.
void EndEvent() {
    if (GameDatas::IsBattleArena()) {
        const int place = ArenaSeason::Place();
        GameDatas::RewardArenaRank.Set(GameDatas::GetHighestRank());
        GameDatas::RewardArenaPlace.Set(place);
        GameDatas::ClaimRewardArenaRank(false);
        if (place >= ArenaSeason::kFirstDemotedPlace && ArenaSeason::Rank() > TypeRank::Private) {
            GameDatas::DecreaseRank();
        } else if (place <= ArenaSeason::kLastPromotedPlace) {
            GameDatas::IncreaseRank();
        }
    }
    GameDatas::StartBattleArena(false);
    GameDatas::ActiveEventArena(false);
    GameDatas::ArenaEventDay.Delete();
    GameDatas::ResetTouramentArena(false);
    GameDatas::ResetPlayTime();
}

/// Seen at the first visit after the close, which may come while the arena is open again. A clock set back
/// to before the event's opening ends nothing.
bool HasOpeningEnded() {
    return Extensions::ArenaDay(Clock::Now()) > GameDatas::EventDay();
}

void OpenEvent() {
    if (!GameDatas::IsActiveEventArena()) BeginEvent();
    GameDatas::IsFirstPlayArena.Set(true);
    // The first visit of every day tops the tickets up, and so does the event's first.
    if (GameDatas::CheckNewArenaEvent() || !GameDatas::IsResetTouramentArena())
        GameDatas::Tourament.Set(kTickets);
    GameDatas::ResetTouramentArena(true);
}

}  // namespace

TypeRank ArenaSeason::Rank() {
    return static_cast<TypeRank>(GameDatas::GetHighestRank());
}

int ArenaSeason::Place() {
    return GameDatas::GetIndexRank(Rank());
}

bool ArenaSeason::CheckActiveArena() {
    GameDatas::TakeOverEarlierPrize();
    if (GameDatas::IsActiveEventArena() && HasOpeningEnded()) EndEvent();
    if (Extensions::CheckArenaTime()) OpenEvent();
    return HasPrize();
}

bool ArenaSeason::TakeReshuffle() {
    const TimeSpan since = Clock::Now() - GameDatas::GetLastLogTimeRank();
    // A clock set back starts the wait again rather than hold the rivals still for as long.
    if (GameDatas::IsResetRank() && since >= TimeSpan() && since < kReshuffleWait) return false;
    GameDatas::SetLastLogTimeRank();
    return true;
}

bool ArenaSeason::HasPrize() {
    return PrizePlace() > 0;
}

int ArenaSeason::PrizePlace() {
    return GameDatas::RewardArenaPlace();
}

const RankData& ArenaSeason::Prize() {
    const auto rank = static_cast<TypeRank>(GameDatas::RewardArenaRank());
    return SO_RankData::Shared().GetRankDataByIndex(PrizePlace(), rank);
}

void ArenaSeason::ClaimPrize() {
    if (!HasPrize()) return;
    const RankData prize = Prize();
    GameDatas::RewardArenaPlace.Set(0);
    GameDatas::ClaimRewardArenaRank(true);
    const Reward gems(CurrencyType::GEM, prize.gem);
    gems.Grant();
    gems.CountAsEarned();
    Reward(CurrencyType::POWER_STONE, prize.powerStone).Grant();
}

}  // namespace redoubt
