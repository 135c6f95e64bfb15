/*
 * Shows one reward and carries out its claim. SetData fixes the reward and the record that
 * identifies it, the two checks set the lock and received flags, and ShowState redraws from those
 * flags. The button and the claim-all event both end in Claim, which grants, saves and then
 * signals.
 */
#include "menu/milestones/MilestoneCellView.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "menu/milestones/SO_MileStoneManager.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

REGISTER_COMPONENT(MilestoneCellView);

void MilestoneCellView::SetData(const MilestoneReward& reward, int wave, WorldType world) {
    milestoneRewardData = reward;
    record_.IndexWave = wave;
    record_.World = world;

    // The lookup throws for a kind without a look, which the table's loader has already ruled out.
    const MilestoneLook& look = SO_MileStoneManager::Shared().dictImageMileStones.at(reward.typeMilestone);
    imgItem.SetPicture(look.picture);
    txtKind.SetText(LanguageManager::GetText(look.caption));
    txtItem.SetText(reward.Title());
}

void MilestoneCellView::CheckUnLockItemReward(int bestWave) {
    isUnlock = bestWave >= record_.IndexWave;
    ShowState();
}

void MilestoneCellView::CheckReceived(const std::vector<ItemData>& claims) {
    isReceived = isReceived || std::ranges::count(claims, record_) > 0;
    ShowState();
}

void MilestoneCellView::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnClaimAllItemReward, this, &MilestoneCellView::Claim);
}

void MilestoneCellView::Claim() {
    // The claim-all event also reaches cells that are locked or already received, and they must
    // not pay.
    if (!IsWaiting()) return;

    isReceived = true;
    HandleMilestoneReward();
    GameDatas::SaveAllItems(record_);
    ShowState();
    // Comes last, since listeners ask IsWaiting again and must find the cell settled.
    onClaimed(milestoneRewardData);
}

void MilestoneCellView::HandleMilestoneReward() {
    milestoneRewardData.Grant();
    if (const auto currency = milestoneRewardData.Currency()) {
        Reward(*currency, milestoneRewardData.amount).FlyFrom(imgItem);
    }
}

void MilestoneCellView::ShowState() {
    lockItemReward.SetActive(!isUnlock);
    objBlur.SetActive(isUnlock);
    panelReceived.SetActive(isReceived);
    button.SetLook(IsWaiting() ? Look::on : isReceived ? Look::off : Look::normal);
}

}  // namespace redoubt
