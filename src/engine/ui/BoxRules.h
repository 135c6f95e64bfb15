#pragma once

#include <array>
#include <optional>

#include "engine/layout/Attributes.h"

namespace redoubt {

NAMED_ENUM(Flow, free, row, column, grid);
NAMED_ENUM(Align, start, center, end, stretch, between);

/// An index into a `Vec2`, so that one body can lay out both directions.
using Axis = int;
constexpr Axis kHorizontal = 0;
constexpr Axis kVertical = 1;

/// How a widget's size and place along one axis follow from its parent's.
struct Span {
    enum class Size { Content, Fixed, Percent, Fill };

    Size size = Size::Content;
    /// Pixels, a percentage of the parent, or a weight among the siblings that fill.
    float amount = 1;
    float least = 0;
    float most = 1e9f;
    /// Distances from the parent's edges, outside rows, columns and grids. With neither, it is centred.
    std::optional<float> before, after;
    float offset = 0;
    float padBefore = 0, padAfter = 0;

    float Padding() const { return padBefore + padAfter; }
    float Limit(float length) const { return length < least ? least : (length > most ? most : length); }
};

/// All that a layout says about a widget's rectangle and about the arrangement of its children.
struct BoxRules {
    BoxRules(const Attributes& attributes, Flow defaultFlow);

    std::array<Span, 2> span;
    /// Placed by its own distances even inside a row, a column or a grid.
    bool floats;
    /// Overrides the parent's `align`.
    std::optional<Align> self;

    Flow flow;
    float gap;
    int columns;
    Align align;
    Align justify;
};

}  // namespace redoubt
