/*
 * Shows one day of the gift calendar and pays its gold. SetData fills the cell, and OnClaim
 * records the day, adds a point and pays before ShowState redraws it.
 */
#include "menu/gift/DayElement.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

REGISTER_COMPONENT(DayElement);

void DayElement::SetData(const DayCellData& day) {
    BaseUICellView::SetData(day);
    iconDay.SetPicture(day.data.icon);
    txtDay.SetText(LanguageManager::GetText("day") + " " + std::to_string(day.index));
    txtAmount.SetText(Extensions::FormatNumber(amountReward()));
    ShowState();
}

bool DayElement::IsReceived() const {
    return GameDatas::IsDayDailyReceived(indexDay());
}

void DayElement::ShowState() {
    // Despite its name, the call yields a day number. If it is 3, day 2 looks off even when
    // missed, day 3 is on until received, and day 4 is normal.
    const int today = GameDatas::IsCurrentDayDailyReward();
    objReceived.SetActive(indexDay() <= today);
    iconRewardSuccess.SetActive(IsReceived());

    const bool isOver = IsReceived() || indexDay() < today;
    Sibling<Widget>().SetLook(isOver ? Look::off : indexDay() == today ? Look::on : Look::normal);
}

void DayElement::OnClaim(int times) {
    if (IsReceived()) return;

    GameDatas::DayDailyReceived(indexDay(), true);
    // One point per day, whatever times is.
    GameDatas::GetAccumulateDailyReward.Add(1);

    // Multiplied before the cut: 5 taken twice at a factor of 1.5 gives 15, not 7 + 7.
    const Reward gold(CurrencyType::GOLD, DailyRewardSO::Shared().BonusGoldByWorld(amountReward() * times));
    gold.PayFrom(iconDay);
    GameAnalytics::LogEvent_EarnGold("daily_gift", gold.amount);
    AudioManager::PlaySoundStatic("reward_fanfare");
    ShowState();
}

}  // namespace redoubt
