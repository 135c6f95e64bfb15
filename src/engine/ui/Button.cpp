/*
 * Turns presses and releases into signals. A release raises onUp first and then, if it counts as a
 * click, goes through Click, which keeps a count in the app state for IsClicking to read.
 */
#include "engine/ui/Button.h"

#include "engine/core/AppState.h"
#include "engine/ui/Interface.h"

namespace redoubt {
namespace {

/// How many clicks are being handled, one inside another.
struct ClicksUnderway {
    int count = 0;
};

}  // namespace

Button::Button() {
    blocks = true;
}

bool Button::IsPressable() const {
    if (!interactable_ || !IsEnabled()) return false;
    const Widget* hit = Interface::HitTest(Centre());
    return hit && hit->node.GetInParents<Button>() == this;
}

void Button::Click() {
    if (!interactable_ || !IsEnabled()) return;
    int& underway = AppState<ClicksUnderway>().count;
    ++underway;
    // The destructor lowers the count even if a handler throws. A click made inside a handler
    // brings it to 2, so the outer click still counts once the inner one ends.
    struct Ended {
        int& underway;
        ~Ended() { --underway; }
    } ended{underway};
    onClick();
}

bool Button::IsClicking() {
    const ClicksUnderway* clicks = FindAppState<ClicksUnderway>();
    return clicks && clicks->count > 0;
}

bool Button::OnPress(Vec2) {
    if (interactable_) onDown();
    return true;
}

void Button::OnRelease(bool isClick) {
    onUp();
    if (isClick) Click();
}

}  // namespace redoubt
