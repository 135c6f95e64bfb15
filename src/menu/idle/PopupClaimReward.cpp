/*
 * Lets the player take the idle reward, plain or doubled for a video, and blocks the buttons while
 * there is nothing to take. Two chests show the same stored reward, one in this popup and one on
 * the home page, so a claim pays through the first and then resets the second. The doubled claims
 * are counted per date in GameDatas.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Clock.h"
#include "framework/panels/UIPanel.h"
#include "menu/idle/IdleReward.h"
#include "menu/idle/RewardTimeHome.h"
#include "rules/WatchAds.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Offers the idle reward as it is or, twice a day, doubled.
class PopupClaimReward : public UIPanel {
public:
    PopupClaimReward() {
        Bind("btn_Claim", "BtnClaimNow", &PopupClaimReward::BtnClaimNow);
        Bind("btn_ClaimX2", "BtnClaimX2", &PopupClaimReward::BtnClaimX2);
    }

    UiPanelType GetId() const override { return UiPanelType::PopupClaimReward; }

private:
    static constexpr int kDoubledClaimsPerDay = 2;

    void OnAppear() override;
    // Checked every frame, because the chest fills and the date may change while the popup is
    // open.
    void OnUpdate() override { CheckClaim(); }

    void BtnClaimNow() { Claim(false); }
    void BtnClaimX2();
    void Claim(bool bonusX2);
    void CheckClaim();
    static int DoubledClaimsLeft();
    static RewardTimeHome& rewardHomeMain() { return *RewardTimeHome::instance(); }

    IdleChest& rewardTimeHome = Find<IdleChest>("rewardTimeHome");
    Node& btnUnClaim = Find("btnUnClaim");
    Node& btnUnClaimx2 = Find("btnUnClaimx2");
};

REGISTER_COMPONENT(PopupClaimReward);

void PopupClaimReward::OnAppear() {
    UIPanel::OnAppear();
    CheckClaim();
}

void PopupClaimReward::BtnClaimX2() {
    // Tested before the video, so that none is watched for an empty chest or a used-up allowance.
    if (IdleReward::IsEmpty() || DoubledClaimsLeft() <= 0) return;
    WatchAds::WatchRewardedVideo(
        [this] {
            // Counted before the claim, whose closing CheckClaim reads what is left.
            GameDatas::GetClaimedX2OfflineReward.Add(1);
            Claim(true);
        },
        "Claim Reward X2");
}

void PopupClaimReward::Claim(bool bonusX2) {
    rewardTimeHome.OnClaimReward(bonusX2);
    // Must follow the payment, as it empties the shared store. It restarts the home chest's own
    // countdown.
    rewardHomeMain().ResetReward();
    CheckClaim();
}

void PopupClaimReward::CheckClaim() {
    const bool isEmpty = IdleReward::IsEmpty();
    // These nodes stand for the blocked state, so they are active when a claim is not possible.
    btnUnClaim.SetActive(isEmpty);
    btnUnClaimx2.SetActive(isEmpty || DoubledClaimsLeft() <= 0);
}

int PopupClaimReward::DoubledClaimsLeft() {
    // The first question on a new date clears the count, so no timer is needed at midnight. With
    // one doubled claim made today, 1 is left.
    if (GameDatas::GetLastClaimdX2OfflineRewardDate() != Clock::Now().ToDayStamp()) {
        GameDatas::SetClaimedX2OfflineReward(0);
        GameDatas::SetLastClaimdX2OfflineRewardDate();
    }
    return kDoubledClaimsPerDay - GameDatas::GetClaimedX2OfflineReward();
}

}  // namespace redoubt
