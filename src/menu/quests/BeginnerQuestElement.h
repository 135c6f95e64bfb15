/*
 * Declares the row of a daily quest and the data that fills it. The drawing is split so that
 * progress can be redrawn alone, while OnRefreshDailyGift works out the reward as well.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/BaseUICellView.h"
#include "rules/progress/SO_DailyQuestManager.h"

namespace redoubt {

class EventPayload;

struct BeginnerQuestCellData : BaseUICellData {
    DailyQuestType dailyQuestType{};
    /// The target.
    int countQuest = 0;
};

/// The row of one daily quest.
class BeginnerQuestElement : public BaseUICellView<BeginnerQuestCellData> {
public:
    void SetData(const BeginnerQuestCellData& data) override;
    void OnClaim();

private:
    void OnCreate() override;
    // Brings the row up to date with what changed while it was hidden.
    void OnEnable() override { OnRefreshDailyGift(); }

    void OnRefreshDailyGift();
    void OnProgress(const EventPayload& type);
    void ShowProgress();
    void ShowClaimState();

    /// What the row shows is what it pays.
    RewardDailyQuest amountReward{};
    // Set by ShowProgress and read by OnClaim, so a claim is judged by the progress last shown. It
    // stays false until the first redraw.
    bool isUnlockQuest = false;

    Label& txtNameQuest = Find<Label>("txtNameQuest");
    Label& txtGold = Find<Label>("txtGold");
    Label& txtGem = Find<Label>("txtGem");
    Label& txtCountQuest = Find<Label>("txtCountQuest");
    Node& objSliderQuest = Find("objSliderQuest");
    ProgressBar& slider = Find<ProgressBar>("slider");
    Button& ObjClaim = Bind("ObjClaim", "OnClaim", &BeginnerQuestElement::OnClaim);
    Node& ObjClaimed = Find("ObjClaimed");
    Node& ObjUnClaimed = Find("ObjUnClaimed");
};

}  // namespace redoubt
