/*
 * Paints the widget's background and over it either a bar grown from one edge or an arc that runs
 * clockwise from the top, sized by `value_`.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/graphics/Painter.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_ELEMENT("progress", ProgressBar);

ProgressBar::ProgressBar() {
    blocks = false;
}

void ProgressBar::Paint(const Brush& brush) {
    Widget::Paint(brush);
    // Needed because the shortest bar isn't empty: without this, zero would show as a stub.
    if (value_ <= 0) return;
    if (direction_ == FillDirection::clockwise) return PaintRing(brush);

    const Axis axis = direction_ == FillDirection::right ? kHorizontal : kVertical;
    const Rect track = InnerRect();
    Rect filled = track;
    // Never shorter than its rounded ends.
    const float ends = std::min({2 * Radius(), track.size.x, track.size.y});
    // With radius 10 on a track of 200 by 20 the ends take 20, so a value of 0.5 fills 110 and a
    // value of 1 exactly 200.
    filled.size[axis] = Lerp(ends, track.size[axis], value_);
    if (direction_ == FillDirection::up) filled.min.y = track.Max().y - filled.size.y;
    brush.painter.Fill(filled, Radius(), brush(color_), brush(color_));
}

void ProgressBar::PaintRing(const Brush& brush) const {
    constexpr float kTop = -90;
    const Rect rect = InnerRect();
    const float outer = std::min(rect.size.x, rect.size.y) / 2;
    brush.painter.Arc(rect.Centre(), thickness_ > 0 ? outer - thickness_ : 0, outer, kTop, 360 * value_,
                      brush(color_));
}

}  // namespace redoubt
