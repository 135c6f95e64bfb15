#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace redoubt {

/// The guide's speech box. It works in real time, and nothing else can be touched while it is shown.
class Dialog : public Component {
public:
    /// Types the text out and waits for the condition. `isOpenDialog` slides the box in from the right
    /// first, and `isEndDialog` out again afterwards.
    Routine Action(std::string text, std::function<bool()> condition, bool isOpenDialog, bool isEndDialog);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Type(std::string text);
    Tween SlideTo(float x);

    Node& _rect = Find("_rect");
    Label& txt_Dialog = Find<Label>("txt_Dialog");
    Node& prompt_ = Find("prompt");
    Node& shade_ = Find("shade");
    float hiddenX_ = Settings().Float("hiddenX");
};

}  // namespace redoubt
