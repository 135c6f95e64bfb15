#pragma once

#include "engine/ui/Widget.h"

namespace redoubt {

/// A column, grid or row that may be longer than its rectangle. A drag or the wheel moves it, with inertia.
class ScrollView : public Widget {
public:
    ScrollView();

    /// Scrolls every scroll view around the widget just enough to show it.
    static void Reveal(const Widget& widget);

    /// How far it has scrolled from its start.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    void SetOffset(float offset);
    /// Scrolls there smoothly, in real time.
    void GlideTo(float offset);
    /// The offset that puts a widget inside this view in its middle.
    float OffsetOf(const Widget& widget) const;
    /// Ends any glide or coasting.
    void Stop();

    /// Whether the player can move it.
    bool scrollable = true;

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    bool CanShrink(Axis axis) const override { return axis == axis_; }
    void ArrangeChildren() override;
    void PaintOverChildren(const Brush& brush) override;
    bool OnPress(Vec2) override;
    bool OnDragBegin(Axis axis) override;
    void OnDrag(Vec2, Vec2 moved) override;
    void OnDragEnd(Vec2 velocity) override { velocity_ = -velocity[axis_]; }
    bool OnWheel(float notches) override;

    void MoveTo(float offset);

    const Axis axis_ = Rules().flow == Flow::row ? kHorizontal : kVertical;
    Color thumb_ = Settings().Colour("thumb", Color::Named("line"));
    float offset_ = 0, maxOffset_ = 0, velocity_ = 0;
    std::optional<float> glideTarget_;
};

}  // namespace redoubt
