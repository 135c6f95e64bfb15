#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace redoubt {

/// The root of a tree of widgets. It covers the screen; one of a higher `order` lies on top.
class Canvas : public Widget {
public:
    const int order = Settings().Int("order", 0);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lays out, draws and hit-tests the canvases. Layout is lazy: it runs when something asks where things are.
///
/// What holds still is drawn once into a layer of its own, which later frames show as one picture, until
/// something inside it changes: a widget's text, picture, colour or other look (it marks itself), or the
/// place, size, scale, turn, opacity or activity of a node, or the window's size or scale (all of which each
/// frame compares with the one before). Whatever a full-screen opaque background hides is not drawn, and
/// what lies under the canvases is drawn only where no opaque background across the screen hides it.
class Interface {
public:
    static void InvalidateLayout();
    static void UpdateLayout();
    /// Draws the canvases over what `drawUnder` draws, which is kept to the part of the screen they leave in
    /// view, and left out when they hide all of it.
    static void Draw(Painter& painter, const std::function<void(Painter&)>& drawUnder = {});

    /// The topmost widget that stops the pointer at a point of the canvas, or null.
    static Widget* HitTest(Vec2 point);
    /// Every active widget, in drawing order.
    static std::vector<Widget*> ActiveWidgets();

private:
    /// Works out whether the widget and those inside it are as they were drawn in the last frame, and what
    /// hides what. Returns the widget's fingerprint.
    static std::uint64_t Survey(Widget& widget, Brush brush, int& order);
    /// Notes what the widget's background hides, where it reaches across the screen.
    static void NoteOpaque(const Widget& widget, const Brush& brush, int order);
    /// The part of the screen that what lies under the interface shows in, if any.
    static std::optional<Rect> UnderShown();
    static void Draw(Widget& widget, Brush brush, bool intoLayer);
    static void DrawPieces(Widget& widget, const Brush& brush, bool intoLayer);
    static void DrawLayer(Widget& widget, const Brush& brush);
    static Widget* HitTest(Widget& widget, Vec2 pointInParent, bool isHittable);
};

}  // namespace redoubt
