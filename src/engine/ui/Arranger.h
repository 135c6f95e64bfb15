#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace redoubt {

/// Works out where widgets go. Widths are settled first, because the height of a text depends on its width.
class Arranger {
public:
    /// Forgets the sizes measured so far.
    static void BeginPass();
    /// Gives a widget its rectangle, in its parent's space, and arranges what is inside it.
    static void Place(Widget& widget, const Rect& rect);
    static void ArrangeChildren(Widget& parent, const Rect& inner);

    /// The size that a widget's children need, without its padding.
    static float ChildrenWidth(Widget& parent);
    static float ChildrenHeight(Widget& parent, float innerWidth);

private:
    /// The children that take part in a parent's flow, and the size each gets.
    struct Item {
        Widget* widget;
        Vec2 size;
    };
    using Items = std::vector<Item>;

    static Widget::Measures& MeasuresOf(Widget& widget);
    static float NaturalWidth(Widget& widget);
    static float NaturalHeight(Widget& widget, float width);
    static float Natural(Widget& widget, Axis axis, float width);
    static bool Shrinks(const Widget& widget, Axis axis);

    static Items WithWidths(Widget& parent, float innerWidth);
    static float SizeWithin(Widget& widget, Axis axis, float room, float width, bool stretched);
    static float FreeSize(Widget& widget, Axis axis, float room, float width);
    static void Share(Items& items, Axis axis, float room, float gap);

    static void PlaceFree(Widget& widget, const Rect& room);
    static void PlaceInLine(Widget& parent, Items& items, const Rect& inner, Axis along);
    static void PlaceInGrid(Widget& parent, const Items& items, const Rect& inner);
    static float GridRowHeight(const Items& items, std::size_t first, std::size_t columns);
};

}  // namespace redoubt
