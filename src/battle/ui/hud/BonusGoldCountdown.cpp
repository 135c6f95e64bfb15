/*
 * Counts down the gold bonus once a second and marks the widget as chosen while time is left.
 * Enabling the widget or adding bonus time starts the count afresh.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Shows how long the bonus on gold still runs, and lights up while it does.
class BonusGoldCountdown : public Component {
    void OnCreate() override {
        EventDispatcher::AddEvent(EventID::OnAddTimeBonusGold, this, &BonusGoldCountdown::Restart);
    }

    void OnEnable() override { Restart(); }

    void Restart() {
        // Without this each restart would leave another countdown writing to the same label.
        StopRoutines();
        Run(CountDown());
    }

    Routine CountDown() {
        Sibling<Widget>().SetChosen(true);
        // The target is read again on each pass. If it has already passed, the loop is skipped and
        // the label goes straight to the inactive text.
        while (Clock::Now() < GameDatas::timeTargetBonusGold()) {
            txt_timeBonusGold.SetText(Extensions::Display(GameDatas::timeTargetBonusGold() - Clock::Now()));
            co_await Seconds(1);
        }
        Sibling<Widget>().SetChosen(false);
        txt_timeBonusGold.SetText(LanguageManager::GetText("inactive"));
    }

    Label& txt_timeBonusGold = Find<Label>("txt_timeBonusGold");
};

REGISTER_COMPONENT(BonusGoldCountdown);

}  // namespace redoubt
