/*
 * Shows the idle reward filling second by second and pays it out on a claim. The amounts are not
 * kept here: they are worked out by IdleReward from the seconds stored in GameDatas, both for the
 * labels and for the payment. A claim pays first and then empties the store, which also restarts
 * the countdown.
 */
#include "menu/idle/IdleChest.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "menu/idle/IdleReward.h"
#include "rules/progress/QuestEventManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

REGISTER_COMPONENT(IdleChest);

void IdleChest::OnClaimReward(bool bonusX2) {
    const int seconds = GameDatas::SecondsAccumulate();
    if (seconds <= 0) return;

    const int factor = bonusX2 ? 2 : 1;
    // The whole amount is doubled, not the time. After 5400 seconds there are 2 gems and 1 power
    // stone, so a doubled claim pays 4 and 2.
    const Reward gold(CurrencyType::GOLD, IdleReward::GetRewardGold(seconds) * factor);
    const Reward gems(CurrencyType::GEM, IdleReward::GetRewardGem(seconds) * factor);
    const Reward stones(CurrencyType::POWER_STONE, IdleReward::GetRewardPowerStone(seconds) * factor);

    if (gold.amount > 0) GameAnalytics::LogEvent_EarnGold("reward_time", gold.amount);
    // Counts one claim, however many gems it paid.
    if (gems.amount > 0) QuestEventManager::FreeGemClaimed(1);
    gold.PayFrom(txt_gold);
    gold.CountAsEarned();
    gems.PayFrom(txt_gem);
    gems.CountAsEarned();
    stones.PayFrom(txt_powerStone);

    // Only after the amounts are taken, since emptying sets the seconds to 0 and changes the rule
    // by which gold is reckoned.
    ResetReward();
    GameAnalytics::LogEventCLaimOfflineReward(bonusX2);
}

void IdleChest::ResetReward() {
    IdleReward::Empty();
    // A countdown still running is stopped, or two would tick side by side. One that had reached
    // full has already ended, and only a new one gets the display moving again.
    c_CountDown.Stop();
    c_CountDown = Run(CountDown());
}

Routine IdleChest::CountDown() {
    co_await EndOfFrame();
    const int secondsWhenFull = GameDatas::secondToGetReward();
    // Brings in the time that passed while no chest was counting, before the first display.
    IdleReward::CountElapsedTime();
    while (true) {
        const int seconds = GameDatas::SecondsAccumulate();
        Show(seconds, secondsWhenFull);
        // Checked after showing, so the full state is drawn before the routine ends.
        if (seconds >= secondsWhenFull) co_return;
        co_await Seconds(1);
        IdleReward::Tick();
    }
}

void IdleChest::Show(int seconds, int secondsWhenFull) {
    const bool isFull = seconds >= secondsWhenFull;
    txt_time.SetText(isFull ? LanguageManager::GetText("claim")
                            : LanguageManager::GetText("full_in") + " " +
                                  Extensions::SecondsToTime(secondsWhenFull - seconds));
    txt_gold.SetText(std::to_string(IdleReward::GetRewardGold(seconds)));
    txt_gem.SetText(std::to_string(IdleReward::GetRewardGem(seconds)));
    txt_powerStone.SetText(std::to_string(IdleReward::GetRewardPowerStone(seconds)));
    slider_process.SetValue(static_cast<float>(seconds), static_cast<float>(secondsWhenFull));
    Sibling<Widget>().SetChosen(isFull);
}

}  // namespace redoubt
