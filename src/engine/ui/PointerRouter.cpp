/*
 * Follows one pointer from press to release and passes each event up from the widget that was hit
 * until an ancestor takes it. `Step` reads the input, and a new press starts the gesture afresh.
 * Movement is handled before release, so that the last stretch still counts towards the drag and
 * its velocity.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Interface.h"

namespace redoubt {
namespace {

/// How far a finger may wander, on the canvas, and still be tapping.
constexpr float kDragThreshold = 22;
/// The pointer's velocity is averaged over about this many seconds.
constexpr float kVelocityMemory = 0.06f;

// `accepts` is often the event handler itself, so the walk delivers the event to each widget in
// turn until one returns true.
template <class Accepts>
Widget* Innermost(Widget* widget, Accepts accepts) {
    while (widget && !accepts(*widget)) widget = widget->node.Parent()->widget;
    return widget;
}

Vec2 PointerIn(const Widget& widget) {
    return widget.node.WorldTransform().Inverse() * Input::Pointer();
}

}  // namespace

void PointerRouter::Step() {
    if (Input::Wheel() != 0) {
        Innermost(Interface::HitTest(Input::Pointer()), [](Widget& w) { return w.OnWheel(Input::Wheel()); });
    }
    if (Input::PointerWentDown()) return Press();
    if (Input::PointerHeld() || Input::PointerWentUp()) Move();
    if (Input::PointerWentUp()) Release();
}

// Resetting the whole router first forgets the velocity, drag and widgets of the gesture before.
void PointerRouter::Press() {
    *this = {};
    start_ = last_ = Input::Pointer();
    hit_ = Interface::HitTest(start_);
    pressed_ = Innermost(hit_.Get(), [](Widget& widget) { return widget.OnPress(PointerIn(widget)); });
}

void PointerRouter::Move() {
    const Vec2 moved = Input::Pointer() - std::exchange(last_, Input::Pointer());
    // A frame of 0.015 s moves the average a quarter of the way to the newest speed; one of 0.06 s
    // or longer replaces it.
    velocity_ = Lerp(velocity_, moved / Time::RealDelta(), Clamp01(Time::RealDelta() / kVelocityMemory));

    const Vec2 away = last_ - start_;
    if (!hasLeftStart_ && glm::length(away) > kDragThreshold) {
        // The axis is settled once per press. If no widget takes the drag now, none is asked again
        // until the next press.
        hasLeftStart_ = true;
        const Axis axis = std::abs(away.x) > std::abs(away.y) ? kHorizontal : kVertical;
        dragged_ = Innermost(hit_.Get(), [axis](Widget& widget) { return widget.OnDragBegin(axis); });
        // When another widget takes over the drag, the pressed one is let go without a click, and
        // `Release` won't tell it again.
        if (dragged_ && pressed_ && dragged_ != pressed_) std::exchange(pressed_, {})->OnRelease(false);
    }
    if (dragged_ && dragged_->IsEnabled()) dragged_->OnDrag(PointerIn(*dragged_), moved);
}

void PointerRouter::Release() {
    if (dragged_) std::exchange(dragged_, {})->OnDragEnd(velocity_);
    if (!pressed_) return;
    const Widget* under = Interface::HitTest(Input::Pointer());
    // The pointer may have moved to another widget within the pressed one and still click it.
    const bool isClick = under && under->node.IsInside(pressed_->node);
    std::exchange(pressed_, {})->OnRelease(isClick);
}

}  // namespace redoubt
