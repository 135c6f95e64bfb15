#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Sdl.h"

namespace redoubt {

/// A colour in bytes, already multiplied by its alpha, so that filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}
    /// Copies a surface with straight alpha.
    static Bitmap From(SDL_Surface& surface);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Vec2 Size() const { return {width, height}; }
    bool IsOpaque() const;
    /// The places where the colour differs from that of another bitmap of the same size by more than
    /// rounding. Alpha is left out.
    std::vector<glm::ivec2> Differing(const Bitmap& other) const;

    /// At a size no larger than its own; each new pixel is the mean of those it covers.
    Bitmap Shrunk(int columns, int rows) const;
    /// With one transparent pixel all round.
    Bitmap Bordered() const;
    /// Turns every colour white and keeps the shape.
    void Whiten();
    /// The shape in white, grown by `reach` pixels all round, with a smooth edge.
    Bitmap Spread(int reach) const;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace redoubt
