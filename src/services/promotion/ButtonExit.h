#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/GameActor.h"

namespace redoubt::valdornSdk {

/// The ad viewer's close button, which works only once its countdown has run.
class ButtonExit : public GameActor {
public:
    ButtonExit();

    void StartCountdown(float seconds) { Run(CountDown(seconds)); }
    void Close();

private:
    Routine CountDown(float seconds);

    ProgressBar& loader = Find<ProgressBar>("loader");
    Node& exitImage = Find("exitImage");
    Label& countText = Find<Label>("countText");
    bool activate = false;
};

}  // namespace redoubt::valdornSdk
