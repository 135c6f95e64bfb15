#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Widget.h"

namespace redoubt {

/// A widget that can be tapped. One that is not interactable wears the `off` look and only stops the pointer.
class Button : public Widget {
public:
    Button();

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// While false, the pointer passes through the button as if it were not there.
    void SetHittable(bool hittable) { hittable_ = hittable; }
    /// Whether a tap at its centre would click it now.
    bool IsPressable() const;
    /// Acts as if it had been tapped.
    void Click();
    /// Whether the handlers of a click are running now: whatever they open, the player opened.
    static bool IsClicking();

    Look CurrentLook() const override { return interactable_ ? Widget::CurrentLook() : Look::off; }

    Signal<> onClick, onDown, onUp;
    /// What a click calls, for scripts that drive the game.
    std::string handlerName;

private:
    bool OnPress(Vec2) override;
    void OnRelease(bool isClick) override;
    std::optional<bool> Hittable() const override { return hittable_; }

    bool interactable_ = Settings().Bool("interactable", true);
    bool hittable_ = true;
};

}  // namespace redoubt
