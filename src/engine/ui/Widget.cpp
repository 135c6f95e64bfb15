/*
 * Reads a box's rules and colours from its settings, registers the four kinds of box and draws
 * their background. Size, Centre and CanvasRect bring the layout up to date before they answer,
 * while LocalRect and what builds on it use the size last laid out. Setting a width or height
 * invalidates the layout.
 */
#include "engine/ui/Widget.h"

#include <glm/common.hpp>

#include "engine/graphics/Painter.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Interface.h"

namespace redoubt {
namespace {

template <Flow flow>
void AddBox(Node& node, const Attributes& settings) {
    node.AddWith<Widget>(settings, flow);
}

const bool kRegistered = ComponentTypes::Register("box", AddBox<Flow::free>) &&
                         ComponentTypes::Register("row", AddBox<Flow::row>) &&
                         ComponentTypes::Register("column", AddBox<Flow::column>) &&
                         ComponentTypes::Register("grid", AddBox<Flow::grid>);

/// Outlives every app, so that no widget is taken for one of an earlier app either.
std::uint64_t NextIdentity() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

// A widget with a background stops the pointer unless its settings say otherwise.
Widget::Widget(Flow defaultFlow)
    : blocks(Settings().Bool("blocks", Settings().Has("bg"))),
      clips(Settings().Bool("clip", false)),
      rules_(Settings(), defaultFlow),
      background_(Settings(), "bg", Color::Clear()),
      stroke_(Settings(), "stroke", Color::Clear()),
      lip_(Settings(), "lip", Color::Clear()),
      radius_(Settings().Float("radius", 0)),
      strokeWidth_(Settings().Float("strokeWidth", 3)),
      lipHeight_(Settings().Float("lipHeight", 8)),
      look_(Settings().Enum<Look>("look", Look::normal)),
      identity_(NextIdentity()) {
    if (Settings().Has("bgEnd")) backgroundEnd_ = Settings().Colour("bgEnd");
    node.widget = this;
}

Vec2 Widget::Size() const {
    Interface::UpdateLayout();
    return size_;
}

Vec2 Widget::Centre() const {
    Interface::UpdateLayout();
    return node.WorldPosition();
}

Rect Widget::CanvasRect() const {
    // Lays out first, which may move the widget.
    const Rect local = Rect::Around({0, 0}, Size());
    return node.WorldTransform().Cover(local);
}

void Widget::SetCentre(Vec2 point) {
    // A layout still due would otherwise run later and could put the node elsewhere.
    Interface::UpdateLayout();
    node.SetWorldPosition(point);
}

void Widget::SetWidth(float width) {
    SetFixedSize(kHorizontal, width);
}

void Widget::SetHeight(float height) {
    SetFixedSize(kVertical, height);
}

void Widget::SetFixedSize(Axis axis, float length) {
    rules_.span[axis].size = Span::Size::Fixed;
    rules_.span[axis].amount = length;
    Interface::InvalidateLayout();
}

Rect Widget::InnerRect() const {
    const auto& [across, down] = rules_.span;
    // Reads the stored size without asking for a layout, since ArrangeChildren needs this
    // rectangle during one. Padding larger than the widget gives a size of zero, not a negative
    // one.
    const Vec2 size = size_ - Vec2{across.Padding(), down.Padding()};
    return {LocalRect().min + Vec2{across.padBefore, down.padBefore}, glm::max(size, Vec2{0, 0})};
}

void Widget::ArrangeChildren() {
    Arranger::ArrangeChildren(*this, InnerRect());
}

Rect Widget::OpaqueBand(Look look) const {
    if (background_[look].a < 1 || (backgroundEnd_ && backgroundEnd_->a < 1)) return {};
    Rect face = LocalRect();
    if (lip_[look].a > 0) face.size.y -= lipHeight_;
    // At height 100, with a visible lip of 8 and a radius of 20, the face is 92 high and the band
    // runs from 20 to 72 below the top. A radius beyond half the face's height leaves a band of no
    // height.
    const float corner = std::min(std::max(radius_, 0.0f), face.size.y / 2);
    return {face.min + Vec2{0, corner}, face.size - Vec2{0, 2 * corner}};
}

void Widget::Paint(const Brush& brush) {
    Rect face = LocalRect();
    if (const Color lip = brush(lip_); lip.a > 0) {
        face.size.y -= lipHeight_;
        // The lip is drawn before the face and reaches up behind it by up to twice the radius, so
        // that it fills the space beside the face's rounded lower corners. At height 100, radius
        // 20 and lip 8 it spans 52 to 100, while the face ends at 92.
        const float height = std::min(face.size.y, 2 * radius_ + lipHeight_);
        brush.painter.Fill({{face.min.x, face.Max().y + lipHeight_ - height}, {face.size.x, height}}, radius_,
                           lip, lip);
    }
    const Color top = brush(background_);
    // The end colour is the same in every look; only the start colour follows the look.
    const Color bottom = backgroundEnd_ ? backgroundEnd_->Faded(brush.opacity) : top;
    if (top.a > 0 || bottom.a > 0) brush.painter.Fill(face, radius_, top, bottom);
    if (const Color stroke = brush(stroke_); stroke.a > 0)
        brush.painter.Outline(face, radius_, strokeWidth_, stroke);
}

}  // namespace redoubt
