#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/ProgressBar.h"

namespace redoubt {

/// A progress bar that the player sets. Its padding is part of the touch target, but not of the track.
class Slider : public ProgressBar {
public:
    Slider();

    /// Called for the player's changes only.
    Signal<float> onChanged;

private:
    void Paint(const Brush& brush) override;
    bool OnPress(Vec2 point) override;
    bool OnDragBegin(Axis) override { return true; }
    void OnDrag(Vec2 point, Vec2) override { OnPress(point); }

    LookColor track_{Settings(), "track", Color::Clear()};
    LookColor knob_{Settings(), "knob", Color{}};
    float knobRadius_ = Settings().Float("knobRadius");
};

}  // namespace redoubt
