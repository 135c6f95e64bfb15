#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace redoubt {

/// Makes its button click and bounce under the finger. Every `<button>` of a layout has one.
class ButtonClickHandler : public Component {
private:
    void OnCreate() override;
    void ScaleTo(float scale);

    Button& btn = Sibling<Button>();
    float _scaleUp = Settings().Float("scaleUp", 1.1f);
    float _scale = node.scale.x;
    Tween _scaleTween;
};

}  // namespace redoubt
