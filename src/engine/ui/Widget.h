#pragma once

#include <cstdint>

#include "engine/graphics/Tally.h"
#include "engine/scene/Component.h"
#include "engine/ui/BoxRules.h"
#include "engine/ui/Look.h"

namespace redoubt {

class Painter;

/// What a widget inherits from those around it when it is drawn.
struct Brush {
    Painter& painter;
    /// From the widget's own space to pixels.
    Affine transform;
    Rect clip;
    float opacity = 1;
    Look look = Look::normal;

    Color operator()(const LookColor& color) const { return color[look].Faded(opacity); }
};

/// A rectangle of the interface, with an optional background. Its own space has the origin at its centre.
class Widget : public Component {
public:
    explicit Widget(Flow defaultFlow = Flow::free);

    // These bring the layout up to date first.
    Vec2 Size() const;
    /// On the canvas.
    Vec2 Centre() const;
    Rect CanvasRect() const;
    /// Moves the node so that its centre is at a point of the canvas.
    void SetCentre(Vec2 point);

    const BoxRules& Rules() const { return rules_; }
    void SetWidth(float width);
    void SetHeight(float height);

    void SetLook(Look look) { look_ = look; }
    /// The `on` look when true.
    void SetChosen(bool chosen) { look_ = chosen ? Look::on : Look::normal; }
    /// The `off` look when true.
    void SetGreyed(bool greyed) { look_ = greyed ? Look::off : Look::normal; }
    virtual Look CurrentLook() const { return look_; }
    void SetBackground(Color color) {
        background_.Set(color);
        MarkChanged();
    }
    void SetStroke(Color color) {
        stroke_.Set(color);
        MarkChanged();
    }
    /// Tells the interface that the widget draws itself differently. What the node says (its place, size,
    /// scale, turn, opacity and look, and which children are active) the interface sees for itself; this is
    /// for what only the widget knows, such as its text or its colours.
    void MarkChanged() { ++changes_; }

    /// Whether it stops the pointer from reaching what lies under it.
    bool blocks;
    /// While true, the pointer is still stopped here but nothing inside reacts to it.
    bool inert = false;
    /// Whether what is inside is cut off at the edges.
    bool clips;

    /// The widgets directly inside this one that are active, in drawing order.
    template <class Visitor>
    void ForEachChild(Visitor visitor) const {
        for (const auto& child : node.Children()) {
            if (child->widget && child->IsActive()) visitor(*child->widget);
        }
    }
    /// In its own space, as last laid out.
    Rect LocalRect() const { return Rect::Around({0, 0}, size_); }
    /// `LocalRect` less the padding.
    Rect InnerRect() const;

protected:
    friend class Arranger;
    friend class Interface;
    friend class PointerRouter;

    /// The size of what the widget draws itself, without padding.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    /// Whether it can do with less than its content's size.
    virtual bool CanShrink(Axis) const { return false; }
    virtual void ArrangeChildren();

    /// Draws the background; an override adds what goes on it, under the children.
    virtual void Paint(const Brush& brush);
    virtual void PaintOverChildren(const Brush&) {}

    // The pointer's events go to the innermost widget around the hit that answers true. Points are in the
    // widget's own space.
    virtual bool OnPress(Vec2 /*point*/) { return false; }
    virtual void OnRelease(bool /*isClick*/) {}
    /// Taking a drag cancels the press of any other widget.
    virtual bool OnDragBegin(Axis) { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
    virtual void OnDragEnd(Vec2 /*velocity*/) {}
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Whether the pointer can land on this widget and those inside it; with no answer, the parent's holds.
    virtual std::optional<bool> Hittable() const { return std::nullopt; }

    float Radius() const { return radius_; }
    /// The band of its rectangle, in its own space, that its background fills wholly in that look: all of it
    /// less the rounded corners' height at the top and at the bottom. Empty where the background lets light
    /// through.
    Rect OpaqueBand(Look look) const;

private:
    /// What the interface remembers of the widget from one frame to the next, to draw again only what has
    /// changed.
    struct Retained {
        /// Of all that drawing the widget and those inside it depends on, as of the last frame.
        std::uint64_t fingerprint = 0;
        /// The frame that last looked at it, and in how many frames before that, one after the other, it had
        /// been the same.
        std::uint64_t surveyed = 0;
        int stillFor = 0;
        /// The places in drawing order of the widget and of the last one inside it.
        int first = 0, last = 0;
        /// What the widget and those inside it covered the last time they were drawn piece by piece, and what
        /// the widget alone covered of that; and the fingerprint that they had then, 0 if some were hidden.
        Tally drawn, own;
        std::uint64_t drawnFingerprint = 0;
        /// Whether drawing them from a layer costs less than drawing the widget's pieces and, each in the way
        /// that costs it least, those inside it; and that least cost.
        bool prefersLayer = false;
        float leastCost = 0;
        /// The picture of the widget and those inside it that the painter keeps, while they hold still.
        std::uint64_t layer = 0;
        /// What that picture shows; 0 when it is out of date.
        std::uint64_t layerFingerprint = 0;
    };

    /// One pass of layout asks for the same sizes many times.
    struct Measures {
        std::uint64_t pass = 0;
        std::optional<float> width, height;
        float heightsWidth = 0;
    };

    void SetFixedSize(Axis axis, float length);

    BoxRules rules_;
    LookColor background_, stroke_, lip_;
    std::optional<Color> backgroundEnd_;
    float radius_, strokeWidth_, lipHeight_;
    Look look_;
    Vec2 size_{0, 0};
    /// In its own space, as last laid out: what it covers, and those inside it that don't clip.
    Rect reach_;
    Measures measures_;
    /// Tells this widget from every other of the run, one made where another was destroyed included.
    const std::uint64_t identity_;
    std::uint64_t changes_ = 0;
    Retained retained_;
};

}  // namespace redoubt
