#include "state/keys/RewardKeys.h"

#include "engine/time/Clock.h"

namespace redoubt {

bool RewardKeys::IsSpinFree() {
    return Clock::UtcNow() >= NextFreeSpinTime() || HasFreeSpin();
}

void RewardKeys::SetIsSpinFree(bool isFree) {
    HasFreeSpin.Set(isFree);
    if (!isFree) LastSpinTime.Set(Clock::UtcNow());
}

DateTime RewardKeys::NextFreeSpinTime() {
    // A clock set back would otherwise hold the free spin back by as long again.
    if (LastSpinTime() > Clock::UtcNow()) LastSpinTime.Set(Clock::UtcNow());
    return LastSpinTime().AddDays(1);
}

void RewardKeys::SetLastPurchaseDate() {
    GetLastPurchaseDate.Set(Clock::Now().ToDayStamp());
}

void RewardKeys::SetLastClaimdX2OfflineRewardDate() {
    GetLastClaimdX2OfflineRewardDate.Set(Clock::Now().ToDayStamp());
}

DateTime RewardKeys::LastLogoutTime() {
    return LogoutTime().Or(Clock::UtcNow());
}

}  // namespace redoubt
