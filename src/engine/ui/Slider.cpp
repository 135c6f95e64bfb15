/*
 * Turns presses and drags along the inner rectangle into the bar's value, and draws track, bar and
 * knob in that order.
 */
#include "engine/ui/Slider.h"

#include "engine/graphics/Painter.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_ELEMENT("slider", Slider);

Slider::Slider() {
    blocks = true;
}

void Slider::Paint(const Brush& brush) {
    const Rect track = InnerRect();
    brush.painter.Fill(track, Radius(), brush(track_), brush(track_));
    ProgressBar::Paint(brush);
    const Vec2 knob{track.min.x + track.size.x * Value(), track.Centre().y};
    brush.painter.Arc(knob, 0, knobRadius_, 0, 360, brush(knob_));
}

bool Slider::OnPress(Vec2 point) {
    const float before = Value();
    SetValue(point.x - InnerRect().min.x, InnerRect().size.x);
    // Compares the value as stored, so a drag that leaves it the same signals nothing.
    if (Value() != before) onChanged(Value());
    return true;
}

}  // namespace redoubt
