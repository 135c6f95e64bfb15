/*
 * Builds a row for each milestone of a track and keeps the rows in step with the player's best
 * wave and claims. SetData must come first; after that, OnRefreshUI repeats the update whenever
 * the view is enabled. Claims from the cells are passed on through the view's own onClaimed.
 */
#include "menu/milestones/TabTierCellView.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {

REGISTER_COMPONENT(TabTierCellView);

void TabTierCellView::SetData(const SO_Milestone& track) {
    track_ = &track;
    BuildData();
    OnRefreshUI();
}

void TabTierCellView::BuildData() {
    const std::vector<RwdAll>& milestones = track_->milestonesReward;
    // Walks backwards to put the highest wave on top, so rows_ runs from the last milestone to the
    // first.
    for (auto milestone = milestones.rbegin(); milestone != milestones.rend(); ++milestone) {
        auto& row = Layout::Instantiate<ItemMilestoneElement>(milestoneElement, content);
        row.SetData(*milestone, track_->typeWorld);
        rows_.push_back(&row);
        for (MilestoneCellView* cell : {&row.milestoneStandard, &row.milestonePremium}) {
            cell->onClaimed.Connect(*this, [this](const MilestoneReward& reward) { onClaimed(reward); });
            milestoneCells.push_back(cell);
        }
    }
}

bool TabTierCellView::HasWaitingReward() const {
    return std::ranges::any_of(milestoneCells, &MilestoneCellView::IsWaiting);
}

void TabTierCellView::OnStart() {
    // Starts at the bottom, then glides up to the lowest row that is still open. If none is, the
    // view stays there.
    scrollRect.SetOffset(scrollRect.MaxOffset());
    const auto firstOpen =
        std::find_if(rows_.rbegin(), rows_.rend(), [](auto* row) { return row->IsOpen(); });
    if (firstOpen != rows_.rend()) scrollRect.GlideTo(scrollRect.OffsetOf((*firstOpen)->Sibling<Widget>()));
}

void TabTierCellView::OnRefreshUI() {
    // OnEnable can run before SetData has given a track.
    if (!track_) return;

    const int best = track_->BestWave();
    txtWavePlaying.SetText(LanguageManager::GetText("wave") + " " + std::to_string(best));
    progressMileStone.SetValue(track_->ShareAt(best));
    for (ItemMilestoneElement* row : rows_) row->Refresh(best);
    CheckItemRewardMileStoneReceived();
}

void TabTierCellView::CheckItemRewardMileStoneReceived() {
    const std::vector<ItemData> claims = LoadMilestoneClaims();
    for (MilestoneCellView* cell : milestoneCells) cell->CheckReceived(claims);
}

}  // namespace redoubt
