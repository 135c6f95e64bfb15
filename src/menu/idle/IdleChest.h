/*
 * Declares the chest view, which counts only while its routine runs and catches up on missed time
 * when enabled again.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// Shows the idle reward as it fills, and pays it out.
class IdleChest : public GameActor {
public:
    void OnClaimReward(bool bonusX2);
    // Empties the stored reward that all chests share, not just this one's display.
    void ResetReward();

private:
    void OnEnable() override { c_CountDown = Run(CountDown()); }
    Routine CountDown();
    void Show(int seconds, int secondsWhenFull);

    Label& txt_time = Find<Label>("txt_time");
    Label& txt_gold = Find<Label>("txt_gold");
    Label& txt_gem = Find<Label>("txt_gem");
    Label& txt_powerStone = Find<Label>("txt_powerStone");
    ProgressBar& slider_process = Find<ProgressBar>("slider_process");
    // Kept so that ResetReward can stop the countdown it replaces.
    RoutineHandle c_CountDown;
};

}  // namespace redoubt
