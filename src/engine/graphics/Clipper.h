#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace redoubt {

/// A corner of a triangle on its way to the renderer, in pixels of the target.
struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// Cuts triangles to a rectangle before the renderer sees them. A software renderer takes a far slower path
/// for any batch with a corner off its target, and everything drawn near an edge has one.
class Clipper {
public:
    /// Keeps the triangles in `indices` that fall inside `bounds`: whole where they lie within it, not at all
    /// where they lie beyond it, and cut along its edge where they cross it. The corners of cut ones are
    /// added to `vertices`.
    void Clip(const Rect& bounds, std::vector<Vertex>& vertices, std::vector<int>& indices);

private:
    using Polygon = std::vector<Vertex>;

    void Cut(const Rect& bounds, Polygon& polygon);

    std::vector<std::uint8_t> sides_;
    std::vector<int> kept_;
    Polygon polygon_, cut_;
};

}  // namespace redoubt
