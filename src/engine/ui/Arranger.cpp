/*
 * Measures widgets from the inside out and places them from the outside in. Place fixes a widget's
 * rectangle and has it arrange its children; ArrangeChildren settles their widths, then places
 * them freely, in a line or in a grid, and each way ends in Place again. Natural sizes stay in the
 * widgets, dated with a pass number from the app state, so BeginPass must come before any layout
 * that is to see changed content.
 */
#include "engine/ui/Arranger.h"

#include <algorithm>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

using Size = Span::Size;

struct Passes {
    std::uint64_t current = 1;
};

const Span& SpanOf(const Widget& widget, Axis axis) {
    return widget.Rules().span[axis];
}

Align AlignOf(const Widget& child, const Widget& parent) {
    return child.Rules().self.value_or(parent.Rules().align);
}

float Margins(const Span& span) {
    return span.before.value_or(0) + span.after.value_or(0);
}

float Gaps(std::size_t count, float gap) {
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

// `between` gives 0 because PlaceInLine spreads the spare room through the gaps instead. `stretch`
// falls through to the middle: with a spare of 30, an item kept short by its limit starts at 15. A
// negative spare makes a centred item stick out equally on both sides.
float AlignedOffset(Align align, float spare) {
    if (align == Align::start || align == Align::between) return 0;
    return align == Align::end ? spare : spare / 2;
}

// With 3 columns, a gap of 10 and a width of 320, a cell is (320 - 20) / 3 = 100 wide. BoxRules
// insists on at least one column, so this never divides by zero.
float CellWidth(const BoxRules& grid, float innerWidth) {
    return (innerWidth - Gaps(grid.columns, grid.gap)) / static_cast<float>(grid.columns);
}

}  // namespace

void Arranger::BeginPass() {
    ++AppState<Passes>().current;
}

void Arranger::Place(Widget& widget, const Rect& rect) {
    widget.size_ = rect.size;
    // The node's place is the rectangle's centre. The offset is added only here, so it shifts this
    // widget and what is inside it but leaves its siblings where they are.
    widget.node.place =
        rect.Centre() + Vec2{SpanOf(widget, kHorizontal).offset, SpanOf(widget, kVertical).offset};
    widget.ArrangeChildren();
}

void Arranger::ArrangeChildren(Widget& parent, const Rect& inner) {
    const Flow flow = parent.Rules().flow;
    parent.ForEachChild([&](Widget& child) {
        if (child.Rules().floats) {
            // Floating children are placed against the parent's whole rectangle, not `inner`, and
            // take no part in the flow below.
            PlaceFree(child, parent.LocalRect());
        } else if (flow == Flow::free) {
            PlaceFree(child, inner);
        }
    });
    if (flow == Flow::free) return;

    Items items = WithWidths(parent, inner.size.x);
    if (flow == Flow::grid) return PlaceInGrid(parent, items, inner);
    PlaceInLine(parent, items, inner, flow == Flow::row ? kHorizontal : kVertical);
}

// A row needs the sum of its children and the gaps. A grid makes all columns as wide as its widest
// child: 3 columns, a widest of 50 and a gap of 10 need 170. Margins count only in free flow, as
// the other flows ignore them when placing.
float Arranger::ChildrenWidth(Widget& parent) {
    const BoxRules& rules = parent.Rules();
    float sum = 0, widest = 0;
    std::size_t count = 0;
    parent.ForEachChild([&](Widget& child) {
        if (child.Rules().floats) return;
        const float margins = rules.flow == Flow::free ? Margins(SpanOf(child, kHorizontal)) : 0;
        sum += NaturalWidth(child);
        widest = std::max(widest, NaturalWidth(child) + margins);
        ++count;
    });
    if (rules.flow == Flow::row) return sum + Gaps(count, rules.gap);
    if (rules.flow != Flow::grid) return widest;
    return widest * static_cast<float>(rules.columns) + Gaps(rules.columns, rules.gap);
}

float Arranger::ChildrenHeight(Widget& parent, float innerWidth) {
    const BoxRules& rules = parent.Rules();
    const Items items = WithWidths(parent, innerWidth);
    float height = 0;
    if (rules.flow == Flow::row || rules.flow == Flow::free) {
        for (const auto& [child, size] : items) {
            const float margins = rules.flow == Flow::free ? Margins(SpanOf(*child, kVertical)) : 0;
            height = std::max(height, NaturalHeight(*child, size.x) + margins);
        }
        return height;
    }
    // A column is measured as a grid with one column: heights of 20, 30 and 40 with a gap of 5
    // make 100.
    const std::size_t columns = rules.flow == Flow::grid ? rules.columns : 1;
    for (std::size_t first = 0; first < items.size(); first += columns) {
        height += GridRowHeight(items, first, columns) + (first > 0 ? rules.gap : 0);
    }
    return height;
}

Widget::Measures& Arranger::MeasuresOf(Widget& widget) {
    const std::uint64_t pass = AppState<Passes>().current;
    // Measures from an earlier pass are dropped whole on first use, so BeginPass needn't visit the
    // widgets.
    if (widget.measures_.pass != pass) widget.measures_ = {pass, {}, {}, 0};
    return widget.measures_;
}

float Arranger::NaturalWidth(Widget& widget) {
    const Span& span = SpanOf(widget, kHorizontal);
    // A fixed size is taken as it stands, without limits or measuring. Percent and Fill are
    // measured by content like the rest, since the room they refer to isn't known here.
    if (span.size == Size::Fixed) return span.amount;
    Widget::Measures& known = MeasuresOf(widget);
    if (!known.width) {
        known.width = span.Limit(std::max(widget.ContentWidth(), ChildrenWidth(widget)) + span.Padding());
    }
    return *known.width;
}

float Arranger::NaturalHeight(Widget& widget, float width) {
    const Span& span = SpanOf(widget, kVertical);
    if (span.size == Size::Fixed) return span.amount;
    Widget::Measures& known = MeasuresOf(widget);
    // Only the height for the last width asked about is kept; another width measures again,
    // because wrapped content may change its height.
    if (!known.height || known.heightsWidth != width) {
        const float inner = std::max(0.0f, width - SpanOf(widget, kHorizontal).Padding());
        known.height =
            span.Limit(std::max(widget.ContentHeight(inner), ChildrenHeight(widget, inner)) + span.Padding());
        known.heightsWidth = width;
    }
    return *known.height;
}

float Arranger::Natural(Widget& widget, Axis axis, float width) {
    return axis == kHorizontal ? NaturalWidth(widget) : NaturalHeight(widget, width);
}

// A widget shrinks if it can itself or if something inside it can. A fixed size ends the search on
// its branch, and floating widgets don't count because they take no room in the flow.
bool Arranger::Shrinks(const Widget& widget, Axis axis) {
    if (SpanOf(widget, axis).size == Size::Fixed || widget.Rules().floats) return false;
    bool shrinks = widget.CanShrink(axis);
    widget.ForEachChild([&](const Widget& child) { shrinks = shrinks || Shrinks(child, axis); });
    return shrinks;
}

Arranger::Items Arranger::WithWidths(Widget& parent, float innerWidth) {
    const BoxRules& rules = parent.Rules();
    const float room = rules.flow == Flow::grid ? CellWidth(rules, innerWidth) : innerWidth;
    Items items;
    parent.ForEachChild([&](Widget& child) {
        if (child.Rules().floats) return;
        const bool stretched = AlignOf(child, parent) == Align::stretch;
        const float width = rules.flow == Flow::free ? FreeSize(child, kHorizontal, room, 0)
                                                     : SizeWithin(child, kHorizontal, room, 0, stretched);
        items.push_back({&child, {width, 0}});
    });
    // In a row the widths found above are provisional: Share sets each of them anew. Heights stay
    // 0 until the items are placed, as they depend on these widths.
    if (rules.flow == Flow::row) Share(items, kHorizontal, innerWidth, rules.gap);
    return items;
}

// The order of the cases matters: a fixed or percentage size wins over stretching. `width` is used
// only to measure a natural height. Content larger than the room keeps its size and overflows
// unless something in it can shrink.
float Arranger::SizeWithin(Widget& widget, Axis axis, float room, float width, bool stretched) {
    const Span& span = SpanOf(widget, axis);
    if (span.size == Size::Fixed) return span.amount;
    if (span.size == Size::Percent) return span.Limit(room * span.amount / 100);
    if (span.size == Size::Fill || stretched) return span.Limit(room);
    const float natural = Natural(widget, axis, width);
    return natural > room && (widget.CanShrink(axis) || Shrinks(widget, axis)) ? span.Limit(room) : natural;
}

// Distances on both sides stretch the widget between them: in a room of 300 with 20 before and 30
// after, it gets 250, unless its own size is fixed or a percentage.
float Arranger::FreeSize(Widget& widget, Axis axis, float room, float width) {
    const Span& span = SpanOf(widget, axis);
    return SizeWithin(widget, axis, room - Margins(span), width, span.before && span.after);
}

/// Those that fill share what the others leave; when there is too little, those that can shrink do.
void Arranger::Share(Items& items, Axis axis, float room, float gap) {
    // Fill items count as 0 at first, then split the rest by weight. With a room of 290, a gap of
    // 10, a fixed 60 and weights 1 and 2, the spare is 210 and they get 70 and 140. Percentages
    // are of the whole room, before gaps are taken off.
    float spare = room - Gaps(items.size(), gap);
    float weights = 0, shrinkable = 0;
    for (auto& [widget, size] : items) {
        const Span& span = SpanOf(*widget, axis);
        switch (span.size) {
            case Size::Fill: weights += span.amount, size[axis] = 0; break;
            case Size::Percent: size[axis] = span.Limit(room * span.amount / 100); break;
            default: size[axis] = Natural(*widget, axis, size.x); break;
        }
        spare -= size[axis];
    }
    for (const auto& [widget, size] : items) {
        if (spare < 0 && Shrinks(*widget, axis)) shrinkable += size[axis];
    }
    for (auto& [widget, size] : items) {
        const Span& span = SpanOf(*widget, axis);
        if (span.size == Size::Fill) {
            size[axis] = span.Limit(spare * span.amount / weights);
        } else if (shrinkable > 0 && Shrinks(*widget, axis)) {
            // Items shrink in proportion to their size: 80 and 40 in a room of 90 leave a spare of
            // -30, so both are scaled by 0.75, to 60 and 30.
            size[axis] = span.Limit(size[axis] * (1 + spare / shrinkable));
        }
    }
}

void Arranger::PlaceFree(Widget& widget, const Rect& room) {
    Rect rect;
    // The horizontal axis must come first, since the height is measured for the width just stored
    // in `rect`.
    for (const Axis axis : {kHorizontal, kVertical}) {
        const Span& span = SpanOf(widget, axis);
        rect.size[axis] = FreeSize(widget, axis, room.size[axis], rect.size.x);
        // One distance alone pins the widget to that side; with both or neither it is centred in
        // what the margins leave. In a room of 300, a width of 100 with only 20 after it leaves a
        // spare of 180 and so ends at 280.
        const bool isPinned = span.before.has_value() != span.after.has_value();
        const Align align = !isPinned ? Align::center : (span.before ? Align::start : Align::end);
        const float spare = room.size[axis] - Margins(span) - rect.size[axis];
        rect.min[axis] = room.min[axis] + span.before.value_or(0) + AlignedOffset(align, spare);
    }
    Place(widget, rect);
}

void Arranger::PlaceInLine(Widget& parent, Items& items, const Rect& inner, Axis along) {
    const BoxRules& rules = parent.Rules();
    const Axis across = 1 - along;
    // A row's widths were already shared out in WithWidths; a column's heights can be shared only
    // now that the widths are known.
    if (along == kVertical) Share(items, kVertical, inner.size.y, rules.gap);

    float spare = inner.size[along] - Gaps(items.size(), rules.gap);
    for (const Item& item : items) spare -= item.size[along];
    const bool spreads = rules.justify == Align::between && items.size() > 1;
    // Three items of 60 in 300 with a gap of 10 leave 100 spare; `between` makes the gap 60, so
    // they start at 0, 120 and 240. A single item stays at the start.
    const float gap = rules.gap + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);

    float next = inner.min[along] + AlignedOffset(rules.justify, spare);
    for (auto& [widget, size] : items) {
        const Align align = AlignOf(*widget, parent);
        if (along == kHorizontal)
            size.y = SizeWithin(*widget, kVertical, inner.size.y, size.x, align == Align::stretch);
        Rect rect{{0, 0}, size};
        rect.min[along] = next;
        rect.min[across] = inner.min[across] + AlignedOffset(align, inner.size[across] - size[across]);
        Place(*widget, rect);
        next += size[along] + gap;
    }
}

void Arranger::PlaceInGrid(Widget& parent, const Items& items, const Rect& inner) {
    const BoxRules& rules = parent.Rules();
    const std::size_t columns = rules.columns;
    Rect cell{inner.min, {CellWidth(rules, inner.size.x), 0}};
    for (std::size_t first = 0; first < items.size(); first += columns) {
        const std::size_t count = std::min(columns, items.size() - first);
        // The spare is the empty cells of a short last row, which `justify` moves as a whole: one
        // item in 3 columns of 100 with a gap of 10 starts at 110 when centred and at 220 at the
        // end.
        const float spare = static_cast<float>(columns - count) * (cell.size.x + rules.gap);
        cell.min.x = inner.min.x + AlignedOffset(rules.justify, spare);
        cell.size.y = GridRowHeight(items, first, columns);
        for (std::size_t i = first; i < first + count; ++i, cell.min.x += cell.size.x + rules.gap) {
            const auto& [widget, size] = items[i];
            // Items stretch to the height of their row unless theirs is fixed or a percentage, and
            // sit in the middle of the cell.
            const float height = SizeWithin(*widget, kVertical, cell.size.y, size.x, true);
            Place(*widget, Rect::Around(cell.Centre(), {size.x, height}));
        }
        cell.min.y += cell.size.y + rules.gap;
    }
}

float Arranger::GridRowHeight(const Items& items, std::size_t first, std::size_t columns) {
    float height = 0;
    for (std::size_t i = first; i < std::min(first + columns, items.size()); ++i) {
        height = std::max(height, NaturalHeight(*items[i].widget, items[i].size.x));
    }
    return height;
}

}  // namespace redoubt
