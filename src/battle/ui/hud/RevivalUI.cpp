/*
 * Keeps one label in step with the stock of revives. A change of the stock or enabling the widget
 * redraws it: a positive count is written once, an empty stock starts a countdown to the due time
 * that `TowerRevival` saved.
 */
#include "battle/tower/TowerRevival.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Shows the revives that are left or, with none, the time until they come back.
class RevivalUI : public Component {
    void OnCreate() override {
        EventDispatcher::AddEvent(EventID::OnChangeAmountRevive, this, &RevivalUI::Refresh);
    }

    void OnEnable() override { Refresh(); }

    void Refresh() {
        // Ends a countdown from an earlier refresh, which would otherwise overwrite the new count
        // within a second.
        StopRoutines();
        if (const int count = GameDatas::ReviveTowerCount(); count > 0) {
            txtCountRevive.SetText(CountText(count));
        } else {
            Run(CountDownToRefill());
        }
    }

    Routine CountDownToRefill() {
        while (Clock::Now() < GameDatas::timeTargetFullRevive()) {
            const TimeSpan left = GameDatas::timeTargetFullRevive() - Clock::Now();
            txtCountRevive.SetText(CountText(0) + " " + Extensions::Display(left));
            co_await Seconds(1);
        }
        // Goes by the clock alone and shows a full stock without reading the count again.
        txtCountRevive.SetText(CountText(TowerRevival::kFullStock));
    }

    static std::string CountText(int count) {
        // With a full stock of 3 and 2 left, the text starts with "2/3".
        return ToText(count) + "/" + ToText(TowerRevival::kFullStock) + " " +
               LanguageManager::GetText("revive");
    }

    Label& txtCountRevive = Find<Label>("txtCountRevive");
};

REGISTER_COMPONENT(RevivalUI);

}  // namespace redoubt
