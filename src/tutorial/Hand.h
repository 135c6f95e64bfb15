#pragma once

#include <functional>

#include "framework/actors/GameActor.h"

namespace redoubt {

/// Points at one button, and leaves only that one pressable.
class Hand : public GameActor {
public:
    /// Points at the button on that node until the condition holds. It never asks for the impossible: it
    /// keeps the button in view, makes way for a popup, and gives up when the button is gone.
    Routine Action(Handle<Node> obj, std::function<bool()> condition);

    Widget& handGraphic = Find<Widget>("handGraphic");

private:
    void OnLateUpdate() override;

    void Show(const Node& obj);
    void Hide();

    Widget& frame_ = Find<Widget>("frame");
    Node& tip_ = Find("tip");
    float tipFromEnd_ = Settings().Float("tipFromEnd");
    float margin_ = Settings().Float("margin");
    /// With less room than this under the button, the hand comes from above.
    float roomBelow_ = Settings().Float("roomBelow");
    /// The fingertip keeps this much room to its right, which the hand needs to stay on the screen.
    float roomRight_ = Settings().Float("roomRight");
    Handle<Widget> target_;
};

}  // namespace redoubt
