#pragma once

#include "framework/animation/StageAnimation.h"

namespace redoubt {

/// Passes the callbacks of the `StageAnimation` beside it on to lists of its own.
class StageAnimationTrigger : public Component {
public:
    StageAnimationTrigger();

    Signal<std::string_view, std::string_view> onEvent;
    Signal<std::string_view> onStart, onComplete;
};

}  // namespace redoubt
