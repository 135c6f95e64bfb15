/*
 * Gives the player three seconds to choose between a rewarded video and defeat. A routine counts
 * the number down while a tween empties the ring, both in real time because the popup pauses the
 * battle. A watched video revives the tower and closes the popup, while declining or running out
 * of time closes it and reports the loss.
 */
#include "battle/flow/GamePlayManager.h"
#include "battle/ui/popups/PausingPopup.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/audio/AudioManager.h"
#include "rules/GameManager.h"
#include "rules/WatchAds.h"

namespace redoubt {

/// Offers, for a few seconds, to raise the fallen tower.
class PopupRevive : public PausingPopup {
public:
    PopupRevive() {
        Bind("btn_continue", "BtnContinue", &PopupRevive::BtnContinue);
        Bind("btn_decline", "OnClickClose", &PopupRevive::OnClickClose);
    }

    UiPanelType GetId() const override { return UiPanelType::PopupRevive; }

    void Close() override {
        // Without this the countdown would run on after a revival and end in OnClickClose, which
        // reports a loss.
        StopRoutines();
        PausingPopup::Close();
    }

private:
    static constexpr int kSecondsToDecide = 3;
    static constexpr float kLoseDelay = 1;

    void OnAppear() override {
        PausingPopup::OnAppear();
        Run(I_Count(kSecondsToDecide));
        Tween::Value(*this, 1, 0, kSecondsToDecide, [this](float share) { ring.SetValue(share); })
            .Ease(EasingType::Linear)
            .RealTime();
    }

    Routine I_Count(int secondsLeft) {
        for (; secondsLeft > 0; --secondsLeft) {
            txtTime.SetText(ToText(secondsLeft));
            AudioManager::PlaySoundStatic("wheel_tick");
            co_await RealSeconds(1);
            // Tested after each full second. If the video starts while 2 is shown, that second
            // still runs out, and 1 appears once pause is lifted.
            co_await Until([this] { return !pause; });
        }
        txtTime.SetText(ToText(0));
        OnClickClose();
    }

    void BtnContinue() {
        pause = true;
        // A video that brings no reward only lifts the pause, so the countdown goes on from where
        // it was held.
        WatchAds::WatchRewardedVideo([this] { Revive(); }, [this] { pause = false; }, "revive");
    }

    void Revive() {
        GPm()->RevivalTower();
        Close();
    }

    void OnClickClose() {
        Close();
        Gm().OnLoseGame(kLoseDelay);
    }

    Label& txtTime = Find<Label>("txtTime");
    ProgressBar& ring = Find<ProgressBar>("ring");
    /// Holds the countdown while the reward is being earned.
    bool pause = false;
};

REGISTER_COMPONENT(PopupRevive);

}  // namespace redoubt
