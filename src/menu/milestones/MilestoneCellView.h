#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "menu/milestones/MilestoneReward.h"
#include "state/lists/ItemData.h"

namespace redoubt {

/// One reward of the pass: locked, waiting to be claimed, or received.
class MilestoneCellView : public GameActor {
public:
    void SetData(const MilestoneReward& reward, int wave, WorldType world);
    void CheckUnLockItemReward(int bestWave);
    /// Marks the cell as received if it is among the claims.
    void CheckReceived(const std::vector<ItemData>& claims);
    bool IsWaiting() const { return isUnlock && !isReceived; }

    Signal<const MilestoneReward&> onClaimed;

private:
    void OnCreate() override;
    void Claim();
    void HandleMilestoneReward();
    void ShowState();

    Button& button = Bind(Sibling<Button>(), "OnClick", &MilestoneCellView::Claim);
    Image& imgItem = Find<Image>("imgItem");
    Label& txtItem = Find<Label>("txtItem");
    Label& txtKind = Find<Label>("txtKind");
    Node& panelReceived = Find("panelReceived");
    Node& lockItemReward = Find("lockItemReward");
    Node& objBlur = Find("objBlur");

    MilestoneReward milestoneRewardData;
    /// What is stored when this cell is claimed.
    ItemData record_{.Category = Settings().Enum<TypeMileStoneCateGory>("typeMileStoneCateGory")};
    bool isUnlock = false;
    bool isReceived = false;
};

}  // namespace redoubt
