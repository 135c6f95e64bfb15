/*
 * Runs the gift calendar: each opening first brings the stored day up to date, then refills the
 * day cells and the chests, and last shows whether today's gift is still to be had. Both claim
 * buttons end in Claim, which pays through today's cell and refreshes the claimed marks. The day,
 * its date stamp and the received flags are kept in GameDatas, so the popup holds no progress of
 * its own.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Clock.h"
#include "framework/panels/UIPanel.h"
#include "menu/gift/AccumulateDailyReward.h"
#include "menu/gift/DayElement.h"
#include "rules/WatchAds.h"
#include "state/GameDatas.h"
#include "widgets/rewards/PointsTrack.h"

namespace redoubt {

/// A week of gifts. The calendar moves one day on at the first opening of each date.
class PopupDailyGift : public UIPanel {
public:
    PopupDailyGift() {
        Bind("btn_Claim", "BtnClaimNow", &PopupDailyGift::BtnClaimNow);
        Bind("btn_ClaimX2", "BtnClaimX2", &PopupDailyGift::BtnClaimX2);
    }

    UiPanelType GetId() const override { return UiPanelType::PopupDailyGift; }

private:
    void OnCreate() override;
    void OnAppear() override;

    static void CheckAndUpdateDay(DateTime now);
    static void StartNewWeek();
    static int currentDay() { return GameDatas::IsCurrentDayDailyReward(); }
    // Days count from 1 and cells from 0, so day 3 is cell 2. The stored day must be at least 1,
    // or at() throws.
    DayElement& Today() const { return *dayElements.at(currentDay() - 1); }

    void BtnClaimNow() { Claim(1); }
    void BtnClaimX2();
    void Claim(int times);
    void ShowClaimState();

    const DailyRewardSO& dailyRewardSO = DailyRewardSO::Shared();
    std::string accumulateElement = Settings().Text("accumulateElement");
    PointsTrack& track_ = Find<PointsTrack>("PointsTrack");
    std::vector<DayElement*> dayElements = FindAll<DayElement>("DayElement");
    /// By mark.
    std::map<int, AccumulateDailyReward*> accumulateElements;

    Label& txtReward = Find<Label>("txtReward");
    Node& objClaimed = Find("objClaimed");
    Node& objClaimedUsingAds = Find("objClaimedUsingAds");
};

REGISTER_COMPONENT(PopupDailyGift);

void PopupDailyGift::OnCreate() {
    track_.Follow(AccumulateDailyReward::kTrack);
    for (const auto& [mark, contents] : dailyRewardSO.accumulateDatas) {
        // Chests are made once here; OnAppear only fills them again.
        accumulateElements[mark] = &track_.AddChest(accumulateElement, mark).As<AccumulateDailyReward>();
    }
}

// The date and the highest world may both have changed since the last opening.
void PopupDailyGift::OnAppear() {
    UIPanel::OnAppear();
    // Must come first: the stored day decides which cell Today() returns, and a new week clears
    // the flags read below.
    CheckAndUpdateDay(Clock::Now());

    for (int i = 0; i < DailyRewardSO::kDays; ++i) {
        // The empty braces stand for the BaseUICellData part of DayCellData.
        dayElements.at(i)->SetData({{}, dailyRewardSO.dailyDatas[i], i + 1});
    }
    for (const auto& [mark, chest] : accumulateElements) {
        chest->SetData(mark, dailyRewardSO.accumulateDatas.at(mark));
    }

    txtReward.SetText(std::to_string(Today().amountReward()));
    ShowClaimState();
}

void PopupDailyGift::CheckAndUpdateDay(DateTime now) {
    const std::string date = now.ToDayStamp();
    // Only a differing stamp counts, not how far apart the dates are. A player on day 3 who stays
    // away for five days comes back to day 4.
    if (date == GameDatas::IsLastLoginDateDailyReward()) return;

    // Stored before the step, so that the early return into a new week leaves it stored too.
    GameDatas::LastLoginDateDailyReward(date);
    // The day reads 1 before the first step too, which leads to day 1.
    const int next = GameDatas::IsCurrentDayDailyReward.IsStored() ? currentDay() + 1 : 1;
    if (next > DailyRewardSO::kDays) return StartNewWeek();
    GameDatas::CurrentDayDailyReward(next);
}

void PopupDailyGift::StartNewWeek() {
    GameDatas::CurrentDayDailyReward(1);
    for (int day = 1; day <= DailyRewardSO::kDays; ++day) GameDatas::DayDailyReceived(day, false);
    GameDatas::XBonusGoldDailyQuest.Set(1);
}

void PopupDailyGift::BtnClaimX2() {
    // Tested before the video, so that nobody watches one for a gift already received. The plain
    // claim needs no test here, as OnClaim makes its own.
    if (!Today().IsReceived()) WatchAds::WatchRewardedVideo([this] { Claim(2); }, "ClaimX2DailyGift");
}

void PopupDailyGift::Claim(int times) {
    Today().OnClaim(times);
    ShowClaimState();
}

void PopupDailyGift::ShowClaimState() {
    const bool isReceived = Today().IsReceived();
    objClaimed.SetActive(isReceived);
    objClaimedUsingAds.SetActive(isReceived);
}

}  // namespace redoubt
