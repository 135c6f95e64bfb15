#pragma once

#include "menu/milestones/MilestoneCellView.h"
#include "menu/milestones/SO_Milestone.h"

namespace redoubt {

/// One row of a track: a wave between its two rewards.
class ItemMilestoneElement : public GameActor {
public:
    void SetData(const RwdAll& milestone, WorldType world);
    void Refresh(int bestWave);

    /// Whether the player has something left to claim or to reach here.
    bool IsOpen() const {
        return !isReached_ || milestoneStandard.IsWaiting() || milestonePremium.IsWaiting();
    }

    MilestoneCellView& milestoneStandard = Find<MilestoneCellView>("milestoneStandard");
    MilestoneCellView& milestonePremium = Find<MilestoneCellView>("milestonePremium");

private:
    Label& txtWaveItem = Find<Label>("txtWaveItem");
    int wave = 0;
    bool isReached_ = false;
};

}  // namespace redoubt
