#pragma once

#include "engine/ui/Widget.h"

namespace redoubt {

/// Turns the pointer's movements into the presses, clicks, drags and wheel turns of widgets.
class PointerRouter {
public:
    void Step();

private:
    void Press();
    void Move();
    void Release();

    Handle<Widget> hit_, pressed_, dragged_;
    Vec2 start_{0, 0}, last_{0, 0}, velocity_{0, 0};
    bool hasLeftStart_ = false;
};

}  // namespace redoubt
