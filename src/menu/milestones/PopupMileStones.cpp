/*
 * Lets the player page through the worlds' tracks and claim their rewards. A page change goes
 * through SetTierIndex, which clamps the index, builds any missing tracks, shows one of them and
 * refreshes the controls. Claims travel up from the cells through the track's signal to OnClaimed,
 * which shows the banner and refreshes the controls again. A claim that unlocks the labs also
 * closes the popup after a short delay and may start the lab tutorial.
 */
#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/ControlAllButton.h"
#include "framework/events/EventDispatcher.h"
#include "framework/panels/UIPanel.h"
#include "menu/home/WorldLooks.h"
#include "menu/milestones/PanelClaimReward.h"
#include "menu/milestones/SO_MileStoneManager.h"
#include "menu/milestones/TabTierCellView.h"
#include "rules/TutorialCues.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The milestones pass: one world's track at a time, among the worlds that the player has reached.
class PopupMileStones : public UIPanel {
public:
    PopupMileStones();

    UiPanelType GetId() const override { return UiPanelType::PopupMileStones; }

private:
    static constexpr float kSecondsBeforeLab = 0.5f;

    void OnAppear() override;
    void OnDisable() override;

    void PreviosTabTier() { SetTierIndex(tierIndex - 1); }
    void NextTabTier() { SetTierIndex(tierIndex + 1); }
    void OnClaimAllReward() { EventDispatcher::PostEvent(EventID::OnClaimAllItemReward, 0); }

    int LastTier() const;
    void SetTierIndex(int index);
    void BuildNextTier();
    void RefreshControls();
    void OnClaimed(const MilestoneReward& reward);
    void LeadToLab();

    Label& txtTier = Find<Label>("txtTier");
    Image& imgTier = Find<Image>("imgTier");
    Node& content = Find("content");
    Node& lockPreTier = Find("lockPreTier");
    Node& lockNextTier = Find("lockNextTier");
    Button& objClaimAll = Bind("objClaimAll", "OnClaimAllReward", &PopupMileStones::OnClaimAllReward);
    PanelClaimReward& banner = Find<PanelClaimReward>("PanelClaimReward");
    std::string tabTierCellView = Settings().Text("tabTierCellView");

    const SO_MileStoneManager& dataMilestone = SO_MileStoneManager::Shared();
    /// A track is built when it is first shown.
    std::vector<TabTierCellView*> tabTierCells;
    int tierIndex = 0;
};

REGISTER_COMPONENT(PopupMileStones);

PopupMileStones::PopupMileStones() {
    Bind("btn_previous", "PreviosTabTier", &PopupMileStones::PreviosTabTier);
    Bind("btn_next", "NextTabTier", &PopupMileStones::NextTabTier);
}

void PopupMileStones::OnAppear() {
    UIPanel::OnAppear();
    // Runs with the unchanged index, since the reached worlds and waiting rewards may have changed
    // while the popup was closed.
    SetTierIndex(tierIndex);
}

void PopupMileStones::OnDisable() {
    UIPanel::OnDisable();
    // Hiding the popup ends the banner's routine before it can switch the node off, so that is
    // done here.
    banner.node.SetActive(false);
}

int PopupMileStones::LastTier() const {
    // With six tracks, a highest world of 8 gives 5, the last index. The upper bound is never
    // below 0, because the loader refuses a table without worlds.
    return std::clamp(GameDatas::GetHighestWorld(), 0, static_cast<int>(dataMilestone.milestones.size()) - 1);
}

void PopupMileStones::SetTierIndex(int index) {
    tierIndex = std::clamp(index, 0, LastTier());
    while (tierIndex >= std::ssize(tabTierCells)) BuildNextTier();
    for (int i = 0; i < std::ssize(tabTierCells); ++i) tabTierCells[i]->node.SetActive(i == tierIndex);

    txtTier.SetText(WorldName(tierIndex));
    imgTier.SetPicture(PlanetOf(tierIndex));
    RefreshControls();
}

// The number of tracks built so far is also the world to build next, so a track's index here stays
// equal to its world's. Going straight to index 2 builds 0, 1 and 2.
void PopupMileStones::BuildNextTier() {
    auto& tier = Layout::Instantiate<TabTierCellView>(tabTierCellView, content);
    tier.SetData(dataMilestone.milestones[tabTierCells.size()]);
    tier.onClaimed.Connect(*this, [this](const MilestoneReward& reward) { OnClaimed(reward); });
    tabTierCells.push_back(&tier);
}

void PopupMileStones::RefreshControls() {
    lockPreTier.SetActive(tierIndex == 0);
    lockNextTier.SetActive(tierIndex == LastTier());
    objClaimAll.SetInteractable(std::ranges::any_of(tabTierCells, &TabTierCellView::HasWaitingReward));
}

void PopupMileStones::OnClaimed(const MilestoneReward& reward) {
    banner.Show();
    RefreshControls();

    if (reward.typeMilestone == TypeMilestone::LABS) {
        // The buttons stay off through the delay, until LeadToLab turns them on again.
        ControlAllButton::DeactiveAllButton();
        // Not a routine, which would end, with the buttons still dead, if anything hid the popup meanwhile.
        Tween::DelayedCall(*this, kSecondsBeforeLab, [this] { LeadToLab(); });
    }
}

void PopupMileStones::LeadToLab() {
    Hide();
    ControlAllButton::ActiveAllButton();
    // The stored flag lets the tutorial start only once. With no current TutorialCues, the flag
    // stays unset.
    if (TutorialCues* tutorial = TutorialCues::Current(); tutorial && !GameDatas::isTutLab()) {
        tutorial->StartTutorialLab();
        GameDatas::isTutLab.Set(true);
    }
}

}  // namespace redoubt
