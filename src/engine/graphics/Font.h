#pragma once

#include <string_view>

#include "engine/core/Enum.h"

namespace redoubt {

NAMED_ENUM(FontWeight, medium, semibold, bold, heavy);

/// The game's typeface at one weight and size. Its measures are proportional to the size and the same on
/// every display, and need no window.
struct Font {
    FontWeight weight = FontWeight::semibold;
    /// The em, in the units of whoever draws.
    float size = 32;

    /// The width of one line of UTF-8 text.
    float Width(std::string_view text) const;
    /// How far a capital letter rises above the baseline.
    float CapHeight() const;
};

}  // namespace redoubt
