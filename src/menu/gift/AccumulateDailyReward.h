#pragma once

#include "menu/gift/DailyRewardSO.h"
#include "state/keys/RewardKeys.h"
#include "widgets/rewards/TrackChest.h"

namespace redoubt {

/// A chest on the track of gift points. It fills again when the points start over.
class AccumulateDailyReward : public TrackChest {
public:
    static constexpr TrackKeys kTrack{RewardKeys::GetAccumulateDailyReward,
                                      RewardKeys::IsClaimedAccumulateDailyReward,
                                      EventID::OnRefreshDailyReward, kLongestGiftStreak};

    AccumulateDailyReward() : TrackChest(kTrack, "txtPointReward") {}

    void SetData(int mark, const AccumulateData& base);

private:
    void CheckCLaimed() override;
    void Pay() override;

    /// With the world's factor.
    AccumulateData cellData;
};

}  // namespace redoubt
