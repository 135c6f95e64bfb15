#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace redoubt {

class UIPanel;

NAMED_ENUM(AnimInType, None, FromTop, FromLeft, FromRight, FromBot, FadeAlpha, FromScale);
NAMED_ENUM(AnimOutType, None, ToTop, ToLeft, ToRight, ToBot, FadeAlpha, ToScale);

/// Tweens a panel in and out. The whole panel fades; the node named "popup", or else the whole panel, moves.
class PanelAnim : public Component {
public:
    PanelAnim();

    void Setup(UIPanel& target) { _target = &target; }
    void StartAnimIn();
    void StartAnimOut();

    const AnimInType animIn = Settings().Enum<AnimInType>("animIn", AnimInType::None);
    const AnimOutType animOut = Settings().Enum<AnimOutType>("animOut", AnimOutType::None);
    Signal<> animInCompletedEvent, animOutCompletedEvent;

private:
    /// One way, in or out. Going out is coming in backwards, so the two share their kinds.
    struct Motion {
        Motion(const std::string& way, const char* scaleName, AnimInType kind);

        AnimInType kind;
        bool appears;
        float seconds, delay, scale;
        Easing easing, easingX, easingY;
    };

    void Reset();
    Tween Play(const Motion& motion);
    Tween Drive(const Motion& motion, const Easing& easing, float seconds, std::function<void(float)> show);
    Vec2 SlideOffset(const Motion& motion) const;
    void OnAnimOutComplete();

    Motion in_, out_;
    bool unscaleTime = Settings().Bool("unscaleTime", false);
    Node* popup = node.Find("popup");
    Node& moving_ = popup ? *popup : node;
    Vec2 _initLocalPosition = moving_.position;
    UIPanel* _target = nullptr;
};

}  // namespace redoubt
