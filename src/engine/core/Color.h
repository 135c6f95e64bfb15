#pragma once

#include <optional>
#include <string_view>

namespace redoubt {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RRGGBB", "#RRGGBBAA" or a name from "data/palette.json". "name/40" is 40 % opaque.
    static std::optional<Color> Parse(std::string_view text);
    /// As `Parse`, for a colour that must exist: throws an `AssetError`.
    static Color Named(std::string_view name);

    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace redoubt
