#include "menu/arena/ArenaSeason.h"

#include "engine/time/Clock.h"
#include "framework/helpers/Extensions.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

namespace {

constexpr float kTickets = 5;
constexpr TimeSpan kReshuffleWait = TimeSpan::FromMinutes(20);

bool HasClimbed() {
    return ArenaSeason::Place() != GameDatas::kLadderPlaces;
}

bool EarnsPromotion() {
    return ArenaSeason::Place() <= ArenaSeason::kLastPromotedPlace;
}

/// True when the player has been demoted for sitting the last event out.
bool BeginEvent() {
    const bool satOut = GameDatas::TotalArenaRankPlay() < GameDatas::TotalArenaRankActive();
    if (satOut) {
        GameDatas::DecreaseRank();
        GameDatas::TotalArenaRankPlay.Set(0);
        GameDatas::TotalArenaRankActive.Set(0);
    }
    GameDatas::TotalArenaRankActive.Add(1);
    GameDatas::ActiveEventArena(true);
    return satOut;
}

void EndEvent() {
    if (ArenaSeason::Place() >= ArenaSeason::kFirstDemotedPlace && ArenaSeason::Rank() > TypeRank::Private) {
        GameDatas::DecreaseRank();
    } else if (EarnsPromotion()) {
        GameDatas::IncreaseRank();
    }
    GameDatas::StartBattleArena(false);
    GameDatas::ActiveEventArena(false);
    GameDatas::ResetTouramentArena(false);
    GameDatas::ResetPlayTime();
}

/// The day's first visit refills the tickets. True when it also brings a prize.
bool CheckNewEvent(bool wasDemoted) {
    if (!GameDatas::CheckNewArenaEvent()) return false;
    GameDatas::Tourament.Set(kTickets);

    const bool isNewcomer = ArenaSeason::Rank() == TypeRank::Recruit && !HasClimbed();
    if (isNewcomer || GameDatas::IsClaimRewardArenaRank()) return false;
    // The place that once won the way out of the lower rank is still stored, and must not undo the demotion.
    if (!wasDemoted && EarnsPromotion()) GameDatas::IncreaseRank();
    return true;
}

bool CheckOpenArena() {
    const bool wasDemoted = !GameDatas::IsActiveEventArena() && BeginEvent();
    GameDatas::IsFirstPlayArena.Set(true);
    const bool hasPrize = CheckNewEvent(wasDemoted);

    if (!GameDatas::IsResetTouramentArena()) GameDatas::Tourament.Set(kTickets);
    GameDatas::ResetTouramentArena(true);
    GameDatas::ClaimRewardArenaRank(false);
    return hasPrize;
}

bool CheckClosedArena() {
    const bool hasFought = GameDatas::IsActiveEventArena() && GameDatas::IsBattleArena();
    // Left unclaimed, the prize comes up again.
    if (hasFought) GameDatas::ClaimRewardArenaRank(false);
    const bool hasPrize = hasFought || (!GameDatas::IsClaimRewardArenaRank() && HasClimbed());
    if (GameDatas::IsActiveEventArena()) EndEvent();
    return hasPrize;
}

}  // namespace

TypeRank ArenaSeason::Rank() {
    return static_cast<TypeRank>(GameDatas::GetHighestRank());
}

int ArenaSeason::Place() {
    return GameDatas::GetIndexRank(Rank());
}

bool ArenaSeason::CheckActiveArena() {
    return Extensions::CheckArenaTime() ? CheckOpenArena() : CheckClosedArena();
}

bool ArenaSeason::TakeReshuffle() {
    const TimeSpan since = Clock::Now() - GameDatas::GetLastLogTimeRank();
    // A clock set back starts the wait again rather than hold the rivals still for as long.
    if (GameDatas::IsResetRank() && since >= TimeSpan() && since < kReshuffleWait) return false;
    GameDatas::SetLastLogTimeRank();
    return true;
}

TypeRank ArenaSeason::GetAdjustedRank() {
    const TypeRank rank = Rank();
    if (rank == TypeRank::Recruit || rank == TypeRank::General) return rank;
    return static_cast<TypeRank>(static_cast<int>(rank) - 1);
}

const RankData& ArenaSeason::Prize() {
    const TypeRank rank = GetAdjustedRank();
    return SO_RankData::Shared().GetRankDataByIndex(GameDatas::GetIndexRank(rank), rank);
}

void ArenaSeason::ClaimPrize() {
    const RankData& prize = Prize();
    GameDatas::ClaimRewardArenaRank(true);
    const Reward gems(CurrencyType::GEM, prize.gem);
    gems.Grant();
    gems.CountAsEarned();
    Reward(CurrencyType::POWER_STONE, prize.powerStone).Grant();
}

}  // namespace redoubt
