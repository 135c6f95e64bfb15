/*
 * Shows one daily quest with its reward, progress and claim state, and pays the reward. SetData,
 * enabling and the event of the gold multiplier redraw the whole row, while a progress event
 * redraws only the progress. OnClaim pays the amounts that the last full redraw left in
 * amountReward, so display and payment agree.
 */
#include "menu/quests/BeginnerQuestElement.h"

#include <fmt/core.h>

#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

REGISTER_COMPONENT(BeginnerQuestElement);

void BeginnerQuestElement::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnRefreshClaimDailyGift, this, &BeginnerQuestElement::OnProgress);
    EventDispatcher::AddEvent(EventID::XBonusGoldDailyQuest, this, &BeginnerQuestElement::OnRefreshDailyGift);
}

void BeginnerQuestElement::SetData(const BeginnerQuestCellData& data) {
    BaseUICellView::SetData(data);
    OnRefreshDailyGift();
}

void BeginnerQuestElement::OnRefreshDailyGift() {
    const auto world = static_cast<WorldType>(GameDatas::GetHighestWorld());
    // Copied afresh from the table on each redraw, so the multiplier never compounds: 100 gold at
    // a multiplier of 2 gives 200 however often this runs.
    amountReward = SO_DailyQuestManager::Get().rewardDailyQuests.at(world);
    amountReward.amountGold *= GameDatas::XBonusGoldDailyQuest();

    txtNameQuest.SetText(SO_DailyQuestManager::Title(_data.dailyQuestType, _data.countQuest));
    txtGold.SetText(Extensions::FormatNumber(amountReward.amountGold));
    txtGem.SetText(std::to_string(amountReward.amountGem));
    objSliderQuest.SetActive(_data.countQuest != 0);
    ShowProgress();
    ShowClaimState();
}

void BeginnerQuestElement::OnProgress(const EventPayload& type) {
    // The payload names a quest type, and rows of other types ignore it.
    if (type.As<DailyQuestType>() == _data.dailyQuestType) ShowProgress();
}

void BeginnerQuestElement::ShowProgress() {
    const int done = GameDatas::GetTotalQuestDone(_data.dailyQuestType);
    isUnlockQuest = done >= _data.countQuest;
    slider.SetValue(static_cast<float>(done), static_cast<float>(_data.countQuest));
    slider.SetChosen(isUnlockQuest);
    txtCountQuest.SetText(fmt::format("{}/{}", done, _data.countQuest));
    ObjUnClaimed.SetActive(!isUnlockQuest);
}

void BeginnerQuestElement::ShowClaimState() {
    const bool isClaimed = GameDatas::IsClaimedQuestReward(_data.dailyQuestType);
    ObjClaim.node.SetActive(!isClaimed);
    ObjClaimed.SetActive(isClaimed);
    Sibling<Widget>().SetGreyed(isClaimed);
}

void BeginnerQuestElement::OnClaim() {
    if (!isUnlockQuest || GameDatas::IsClaimedQuestReward(_data.dailyQuestType)) return;

    // Marked as claimed before anything is paid, so a further click stops at the check above.
    GameDatas::ClaimedQuestReward(_data.dailyQuestType, true);
    Reward(CurrencyType::GOLD, amountReward.amountGold).PayFrom(txtGold);
    Reward(CurrencyType::GEM, amountReward.amountGem).PayFrom(txtGem);
    ShowClaimState();

    // This point moves the track that the WeekendQuestElement chests follow.
    GameDatas::GetAccumulateDailyGift.Add(1);
    EventChallengeListenerManager::CompleteDailyMissions(1);
}

}  // namespace redoubt
