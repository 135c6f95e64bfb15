#pragma once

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
class Interface {
public:
    static void InvalidateLayout();
    static void UpdateLayout();
    static void Draw(Painter& painter);

    /// The topmost widget that stops the pointer at a point of the canvas, or null.
    static Widget* HitTest(Vec2 point);
    /// Every active widget, in drawing order.
    static std::vector<Widget*> ActiveWidgets();

private:
    static void Draw(Widget& widget, Brush brush);
    static Widget* HitTest(Widget& widget, Vec2 pointInParent, bool isHittable);
};

}  // namespace redoubt
