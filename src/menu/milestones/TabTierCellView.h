/*
 * Declares the view of one track. It borrows the track, points to the rows and cells that it
 * builds under content, and sends each cell's claim on through onClaimed.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "menu/milestones/ItemMilestoneElement.h"

namespace redoubt {

/// One world's track, which climbs from its first milestone at the bottom.
class TabTierCellView : public GameActor {
public:
    void SetData(const SO_Milestone& track);
    bool HasWaitingReward() const;

    Signal<const MilestoneReward&> onClaimed;

private:
    // The best wave may have risen while the view was hidden.
    void OnEnable() override { OnRefreshUI(); }
    void OnStart() override;
    void BuildData();
    void OnRefreshUI();
    void CheckItemRewardMileStoneReceived();

    ScrollView& scrollRect = Find<ScrollView>("scrollRect");
    Node& content = Find("content");
    ProgressBar& progressMileStone = Find<ProgressBar>("progressMileStone");
    Label& txtWavePlaying = Find<Label>("txtWavePlaying");
    std::string milestoneElement = Settings().Text("milestoneElement");

    // Not owned, so the track must outlive the view; null until SetData.
    const SO_Milestone* track_ = nullptr;
    /// From the top down.
    std::vector<ItemMilestoneElement*> rows_;
    std::vector<MilestoneCellView*> milestoneCells;
};

}  // namespace redoubt
