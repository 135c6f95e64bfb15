#pragma once

#include <array>
#include <string>

#include "engine/layout/Attributes.h"

namespace redoubt {

/// Which of their authored colours a widget and all inside it wear: `on` for chosen, `off` for unavailable.
NAMED_ENUM(Look, normal, on, off);

/// A colour for each look, from the attributes "name", "nameOn" and "nameOff".
class LookColor {
public:
    LookColor(const Attributes& attributes, const std::string& name, Color fallback) {
        const Color normal = attributes.Colour(name, fallback);
        colors_ = {normal, attributes.Colour(name + "On", normal), attributes.Colour(name + "Off", normal)};
    }

    Color operator[](Look look) const { return colors_[static_cast<int>(look)]; }
    /// Replaces the normal colour, and those that were the same as it.
    void Set(Color color) {
        const Color old = colors_.front();
        for (Color& each : colors_) {
            if (each == old) each = color;
        }
    }

private:
    std::array<Color, 3> colors_;
};

}  // namespace redoubt
