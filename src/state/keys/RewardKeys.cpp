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
