/*
 * Shifts a strip of children inside a clipping rectangle, along one axis, by a single offset.
 * Layout finds how far the offset may go and places the children by it; between layouts, drags,
 * glides and coasting go through MoveTo, which keeps the offset in range and shifts the children
 * by the difference. In an update a glide target takes precedence over a velocity.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/graphics/Painter.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Interface.h"

namespace redoubt {
namespace {

constexpr float kWheelNotch = 220;
// Both per second, as the rates of exponential decays.
constexpr float kFriction = 3;
constexpr float kGlideRate = 14;
constexpr float kSlowestCoast = 20;
constexpr float kThumbWidth = 6;

}  // namespace

REGISTER_ELEMENT("scroll", ScrollView);

ScrollView::ScrollView() : Widget(Flow::column) {
    blocks = clips = true;
}

void ScrollView::Reveal(const Widget& widget) {
    for (Node* above = widget.node.Parent(); above; above = above->Parent()) {
        auto* view = dynamic_cast<ScrollView*>(above->widget);
        if (!view) continue;
        // The offsets that show the widget whole lie within the leeway around the centring one. In
        // a view 400 long, a widget 100 long that is centred at 500 has a leeway of 150, so an
        // offset of 200 moves only to 350.
        const float centred = view->OffsetOf(widget);
        const float leeway = std::max(0.0f, (view->InnerRect().size - widget.Size())[view->axis_] / 2);
        view->SetOffset(std::clamp(view->offset_, centred - leeway, centred + leeway));
    }
}

float ScrollView::MaxOffset() const {
    Interface::UpdateLayout();
    return maxOffset_;
}

void ScrollView::SetOffset(float offset) {
    Stop();
    MoveTo(offset);
}

void ScrollView::GlideTo(float offset) {
    velocity_ = 0;
    glideTarget_ = std::clamp(offset, 0.0f, MaxOffset());
}

float ScrollView::OffsetOf(const Widget& widget) const {
    const Vec2 centre = widget.Centre();
    return offset_ + (node.WorldTransform().Inverse() * centre - InnerRect().Centre())[axis_];
}

void ScrollView::Stop() {
    velocity_ = 0;
    glideTarget_.reset();
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (glideTarget_) {
        if (std::abs(*glideTarget_ - offset_) < 1) return SetOffset(*glideTarget_);
        // The content may have shrunk since the glide began, and a target out of reach would keep
        // it running for good.
        glideTarget_ = std::min(*glideTarget_, MaxOffset());
        // The exponential makes the pace independent of the frame rate: about half the distance is
        // left after 0.05 seconds.
        MoveTo(Lerp(*glideTarget_, offset_, std::exp(-kGlideRate * seconds)));
    } else if (std::abs(velocity_) > kSlowestCoast) {
        MoveTo(offset_ + velocity_ * seconds);
        velocity_ *= std::exp(-kFriction * seconds);
    }
}

void ScrollView::ArrangeChildren() {
    Rect content = InnerRect();
    const float needed = axis_ == kHorizontal ? Arranger::ChildrenWidth(*this)
                                              : Arranger::ChildrenHeight(*this, content.size.x);
    // With room for 400 and 1000 needed, the offset may reach 600; the content is then laid out
    // 1000 long, starting before the view by the offset.
    maxOffset_ = std::max(0.0f, needed - content.size[axis_]);
    offset_ = std::min(offset_, maxOffset_);
    content.size[axis_] += maxOffset_;
    content.min[axis_] -= offset_;
    Arranger::ArrangeChildren(*this, content);
}

void ScrollView::PaintOverChildren(const Brush& brush) {
    if (maxOffset_ < 1) return;
    const Rect view = LocalRect();
    const float length = view.size[axis_];
    Rect thumb{view.Max() - kThumbWidth, {kThumbWidth, kThumbWidth}};
    thumb.size[axis_] = length * length / (length + maxOffset_);
    thumb.min[axis_] = view.min[axis_] + (length - thumb.size[axis_]) * offset_ / maxOffset_;
    brush.painter.Fill(thumb, kThumbWidth / 2, thumb_.Faded(brush.opacity), thumb_.Faded(brush.opacity));
}

bool ScrollView::OnPress(Vec2) {
    // A press halts coasting but not a glide, and false leaves it to the widgets further out.
    velocity_ = 0;
    return false;
}

bool ScrollView::OnDragBegin(Axis axis) {
    if (!scrollable || axis != axis_ || maxOffset_ == 0) return false;
    Stop();
    return true;
}

void ScrollView::OnDrag(Vec2, Vec2 moved) {
    MoveTo(offset_ - moved[axis_]);
}

bool ScrollView::OnWheel(float notches) {
    if (!scrollable || maxOffset_ == 0) return false;
    // Notches add to the glide's target, so two quick ones from 0 lead to 440 however far the
    // first has got.
    GlideTo(glideTarget_.value_or(offset_) - notches * kWheelNotch);
    return true;
}

/// Moves the children as they are, which costs far less than laying them out again.
void ScrollView::MoveTo(float offset) {
    // MaxOffset may lay out and so lower the offset, which is why the old one is read only
    // afterwards. Going from 100 to 130 moves the children by -30.
    offset = std::clamp(offset, 0.0f, MaxOffset());
    const float distance = std::exchange(offset_, offset) - offset;
    if (distance != 0) MarkChanged();  // The thumb moves.
    ForEachChild([&](Widget& child) {
        if (!child.Rules().floats) child.node.place[axis_] += distance;
    });
}

}  // namespace redoubt
