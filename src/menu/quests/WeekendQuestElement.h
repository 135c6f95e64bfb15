#pragma once

#include "rules/progress/SO_DailyQuestManager.h"
#include "state/keys/QuestKeys.h"
#include "widgets/rewards/TrackChest.h"

namespace redoubt {

/// A milestone of the quest points, which pays gems and power stones and sets the multiplier of quest gold.
class WeekendQuestElement : public TrackChest {
public:
    static constexpr TrackKeys kTrack{QuestKeys::GetAccumulateDailyGift,
                                      QuestKeys::IsClaimedAccumulateDailyGift, EventID::OnRefreshDailyGift,
                                      SO_DailyQuestManager::kTrackPoints};

    WeekendQuestElement() : TrackChest(kTrack, "txtPoint") {}

    void SetData(int mark, const RewardDailyQuestWeekend& reward);

private:
    void Pay() override;

    RewardDailyQuestWeekend cellData{};
};

}  // namespace redoubt
