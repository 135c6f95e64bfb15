/*
 * Sells a stretch of bonus gold time for a rewarded video. GameDatas holds both the moment the
 * bonus ends and the length of the next stretch; a claim moves the first and lengthens the second.
 * Other code learns of the change through an event, and the popup then closes itself.
 */
#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/panels/UIPanel.h"
#include "framework/time/TimeGame.h"
#include "rules/WatchAds.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Starts a stretch of time in which kills pay more gold. Each claim makes the next stretch longer.
class PopupBonusGold : public UIPanel {
public:
    PopupBonusGold() { Bind("btn_Claim", "BtnClaimNow", &PopupBonusGold::BtnClaimNow); }

    UiPanelType GetId() const override { return UiPanelType::PopupBonusGold; }
    void Close() override;

private:
    static constexpr float kMinutesAddedPerClaim = 15;
    static constexpr float kMostMinutes = GameDatas::kMostBonusGoldMinutes;

    void OnAppear() override;
    void BtnClaimNow();
    void AddBonusTime();

    Label& txt_status = Find<Label>("txt_status");
    Label& txtTimeBonus = Find<Label>("txtTimeBonus");
};

REGISTER_COMPONENT(PopupBonusGold);

void PopupBonusGold::OnAppear() {
    UIPanel::OnAppear();
    // Read only on appearing. A claim closes the popup, so the new state is seen at the next
    // opening.
    const bool isRunning = GameDatas::isX_2Gold();
    txt_status.SetText(LanguageManager::GetText(isRunning ? "active" : "inactive"));
    txt_status.SetChosen(isRunning);
    txtTimeBonus.SetText(LanguageManager::Format("bonus_gold_minutes", ToText(GameDatas::TimeBonusGold())));
}

void PopupBonusGold::Close() {
    UIPanel::Close();
    // Each close lets the game run on, including the one that ends a claim.
    TimeGame::SetPause(false);
}

void PopupBonusGold::BtnClaimNow() {
    WatchAds::WatchRewardedVideo([this] { AddBonusTime(); }, "BonusGold");
}

void PopupBonusGold::AddBonusTime() {
    const float minutes = GameDatas::TimeBonusGold();
    // Time still running is kept: with 10 minutes left, a stretch of 30 ends 40 minutes from now.
    // An end already past is replaced by the present, so idle time is not deducted.
    const DateTime start = std::max(GameDatas::timeTargetBonusGold(), Clock::Now());
    GameDatas::timeTargetBonusGold.Set(start.AddMinutes(minutes));
    // Uses the length read above, so this claim gets the old one and the next gets 15 minutes
    // more, up to the limit.
    GameDatas::TimeBonusGold.Set(std::min(minutes + kMinutesAddedPerClaim, kMostMinutes));

    EventDispatcher::PostEvent(EventID::OnAddTimeBonusGold);
    AudioManager::PlaySoundStatic("reward_fanfare");
    Close();
}

}  // namespace redoubt
