#include "engine/ui/Button.h"

#include "engine/ui/Interface.h"

namespace redoubt {

Button::Button() {
    blocks = true;
}

bool Button::IsPressable() const {
    if (!interactable_ || !IsEnabled()) return false;
    const Widget* hit = Interface::HitTest(Centre());
    return hit && hit->node.GetInParents<Button>() == this;
}

void Button::Click() {
    if (interactable_ && IsEnabled()) onClick();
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
