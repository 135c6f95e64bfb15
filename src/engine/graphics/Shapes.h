#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Pen.h"
#include "engine/graphics/TextureCache.h"

namespace redoubt {

/// Cuts the painter's plain shapes into triangles. Every edge fades out over one pixel, which smooths it.
class Shapes {
public:
    Shapes(Batch& batch, const TextureCache& cache, const Pen& pen)
        : batch_(batch), cache_(cache), pen_(pen) {}

    void Fill(const Rect& rect, float radius, Color top, Color bottom);
    void Outline(const Rect& rect, float radius, float width, Color color);
    void Surround(const Rect& hole, float radius, float softness, float reach, Color color);
    void Arc(Vec2 centre, float innerRadius, float outerRadius, float from, float sweep, Color color);
    void Ribbon(std::span<const RibbonPoint> points, float softness);
    void Glow(Vec2 centre, float radius, Color color);

private:
    void Disc(Vec2 centre, float radius, Pixel ink);
    /// Chooses the cheapest way to draw a shape of that area, and returns the index of its first vertex.
    int Begin(float area, bool opaque = false);
    void Add(Vec2 point, Pixel ink) { batch_.AddVertex(pen_.toPixels * point, ink, cache_.White()); }
    /// Prepares `corner_` for a radius, and returns the number of points in a contour.
    int RoundCorners(float radius);
    /// Adds the points round a rounded rectangle, `inset` from its edge; the first comes again at the end.
    template <class InkAt>
    void AddContour(const Rect& rect, float radius, Vec2 inset, const InkAt& inkAt);
    void FillContour(int first, int points);

    Batch& batch_;
    const TextureCache& cache_;
    const Pen& pen_;
    /// The directions along a quarter of a circle.
    std::vector<Vec2> corner_;
};

}  // namespace redoubt
