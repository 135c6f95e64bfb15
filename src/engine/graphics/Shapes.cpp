/*
 * Cuts boxes, outlines, arcs, bands and glows into triangles, and smooths most edges by fading to
 * vertices without ink half a pixel outside them. A shape calls `Begin` to choose the texture,
 * adds its vertices row by row, and joins the rows with `AddGrid`. Rounded boxes first call
 * `RoundCorners`, which leaves its directions in `corner_` for the `AddContour` calls that follow,
 * so that the contours of one shape have equally many points.
 */
#include "engine/graphics/Shapes.h"

#include <array>
#include <glm/common.hpp>

namespace redoubt {
namespace {

/// From this many pixels on, leaving out the texture saves a software renderer more than a draw call costs.
constexpr float kLargeArea = 30'000;
/// The ends of a bar slimmer than this hardly show, and would take ten times the triangles of the rest.
constexpr float kSlimmestRounded = 5;
constexpr Pixel kNoInk{};

/// The number of straight pieces that stay within a quarter of a pixel of an arc.
int Segments(float radiusPixels, float degrees) {
    // The gap between an arc and its chord grows with the radius and shrinks with the square of
    // the count, hence the root. At 16 pixels a turn takes 4.5 * 4 = 18 pieces, and a quarter
    // rounds 4.5 up to 5.
    const float perTurn = std::clamp(4.5f * std::sqrt(radiusPixels), 8.0f, 160.0f);
    return std::max(1, ToInt(std::ceil(perTurn * std::abs(degrees) / 360)));
}

float FitRadius(const Rect& rect, float radius) {
    // Corners meet at half the shorter side: a box of 100 by 20 with a radius of 50 gets 10.
    return std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) / 2);
}

/// Something thinner than a pixel is drawn a pixel wide, and fainter.
Color Thinned(Color color, float widthPixels) {
    return color.Faded(Clamp01(widthPixels));
}

}  // namespace

void Shapes::Fill(const Rect& rect, float radius, Color top, Color bottom) {
    const Vec2 half = 0.5f / pen_.scale;
    const Vec2 pixels = rect.size * pen_.scale;
    const float thinnest = std::min(pixels.x, pixels.y);
    const Pixel flat = pen_.Ink(Thinned(top, thinnest));
    const auto inkAt = [&](Vec2 point) {
        if (top == bottom) return flat;
        return pen_.Ink(Thinned(Lerp(top, bottom, Clamp01((point.y - rect.min.y) / rect.size.y)), thinnest));
    };
    if (pixels.y < kSlimmestRounded && pixels.x > pixels.y && top == bottom) {
        const float middle = rect.Centre().y;
        const std::array<RibbonPoint, 2> ends{
            {{{rect.min.x, middle}, rect.size.y, top}, {{rect.Max().x, middle}, rect.size.y, top}}};
        // `Ribbon` thins the colour itself, so it gets `top` as it is.
        return Ribbon(ends, 0);
    }
    radius = FitRadius(rect, radius);
    const int points = RoundCorners(radius);

    int inner = Begin(pixels.x * pixels.y, pen_.Covers(top) && pen_.Covers(bottom));
    AddContour(rect, radius, half, inkAt);
    // The last point repeats the first. The fill leaves it out, but the grid needs it to close the
    // ring.
    FillContour(inner, points - 1);

    // The fill went without a texture, while its narrow rim can share the atlas. The grid needs
    // its two rows one after the other, so the inner contour is added again.
    if (pixels.x * pixels.y >= kLargeArea) {
        inner = Begin(0);
        AddContour(rect, radius, half, inkAt);
    }
    AddContour(rect, radius, -half, [](Vec2) { return kNoInk; });
    batch_.AddGrid(inner, 2, points);
}

void Shapes::Outline(const Rect& rect, float radius, float width, Color color) {
    const Vec2 half = 0.5f / pen_.scale;
    // At least a pixel, so that the two middle contours don't cross. At a scale of 1, a width of 3
    // gives insets of -0.5, 0.5, 2.5 and 3.5, and a width of 0.5 gives -0.5, 0.5, 0.5 and 1.5 in
    // fainter ink.
    const Vec2 inside = glm::max(Vec2{width}, half * 2.0f);
    const Pixel ink = pen_.Ink(Thinned(color, width * pen_.MeanScale()));
    radius = FitRadius(rect, radius);
    const int points = RoundCorners(radius);

    const int first = Begin(0);
    const std::array<std::pair<Vec2, Pixel>, 4> contours{
        {{-half, kNoInk}, {half, ink}, {inside - half, ink}, {inside + half, kNoInk}}};
    for (const auto& contour : contours) {
        AddContour(rect, radius, contour.first, [&contour](Vec2) { return contour.second; });
    }
    batch_.AddGrid(first, contours.size(), points);
}

void Shapes::Surround(const Rect& hole, float radius, float softness, float reach, Color color) {
    radius = FitRadius(hole, radius);
    // Corners widen as the contours move out, so the points are counted for the radius where the
    // soft part ends. Beyond it the colour is even, and stops at `reach` without a fade.
    const int points = RoundCorners(radius + softness);

    // The distance from the hole and the share of the colour there, along an S that hides both ends.
    const std::array<std::pair<float, float>, 5> contours{
        {{0, 0}, {softness * 0.25f, 0.15f}, {softness * 0.75f, 0.85f}, {softness, 1}, {reach, 1}}};
    const int first = Begin(kLargeArea);
    for (const auto& [distance, share] : contours) {
        const Pixel ink = pen_.Ink(color.Faded(share));
        AddContour(hole, radius, Vec2{-distance}, [ink](Vec2) { return ink; });
    }
    batch_.AddGrid(first, contours.size(), points);
}

void Shapes::Arc(Vec2 centre, float innerRadius, float outerRadius, float from, float sweep, Color color) {
    const float scale = pen_.MeanScale(), half = 0.5f / scale;
    const Pixel ink = pen_.Ink(Thinned(color, (outerRadius - innerRadius) * scale));
    const float outer = std::max(outerRadius, innerRadius + 2 * half);
    const bool hollow = innerRadius > half;
    const bool open = std::abs(sweep) < 360;
    if (!hollow && !open) return Disc(centre, outer, ink);

    // Without a hole, index 0 is left out and the spokes start at the centre in full ink.
    const std::array<float, 4> radii{hollow ? innerRadius - half : 0, hollow ? innerRadius + half : 0,
                                     outer - half, outer + half};
    const std::size_t firstRadius = hollow ? 0 : 1;
    const auto addSpoke = [&](Vec2 direction, Vec2 aside, Pixel body) {
        for (std::size_t i = firstRadius; i < radii.size(); ++i) {
            Add(centre + direction * radii[i] + aside, i == 1 || i == 2 ? body : kNoInk);
        }
    };
    // The square ends of a slim arc, such as a dash of a ring, are too short to need smoothing.
    const bool smoothEnds = open && (outer - innerRadius) * scale >= kSlimmestRounded;
    const auto addEnd = [&](float degrees, float way) {
        if (smoothEnds) addSpoke(Direction(degrees), Direction(degrees + way) * half, kNoInk);
    };

    // More than a full turn would lay ink over ink. The sign is kept, as it decides which way the
    // ends are pushed outwards.
    sweep = std::clamp(sweep, -360.0f, 360.0f);
    const float ahead = std::copysign(90.0f, sweep);
    const int segments = Segments(outer * scale, sweep);

    const int first =
        Begin((outer * outer - innerRadius * innerRadius) * scale * scale * Radians(std::abs(sweep)) / 2);
    addEnd(from, -ahead);
    for (int i = 0; i <= segments; ++i) {
        addSpoke(Direction(from + sweep * static_cast<float>(i) / static_cast<float>(segments)), {0, 0}, ink);
    }
    addEnd(from + sweep, ahead);
    batch_.AddGrid(first, segments + (smoothEnds ? 3 : 1), static_cast<int>(radii.size() - firstRadius));
}

void Shapes::Disc(Vec2 centre, float radius, Pixel ink) {
    const float scale = pen_.MeanScale(), half = 0.5f / scale;
    const int segments = Segments(radius * scale, 360);
    const int first = Begin(kPi * radius * radius * scale * scale);
    for (const auto& [reach, rim] : {std::pair{radius - half, ink}, std::pair{radius + half, kNoInk}}) {
        for (int i = 0; i <= segments; ++i) {
            Add(centre + Direction(360 * static_cast<float>(i) / static_cast<float>(segments)) * reach, rim);
        }
    }
    FillContour(first, segments);
    batch_.AddGrid(first, 2, segments + 1);
}

void Shapes::Ribbon(std::span<const RibbonPoint> points, float softness) {
    const float scale = pen_.MeanScale(), half = 0.5f / scale;
    // A band that fades from its middle line has no core, and is a vertex narrower.
    const bool cored = softness < 1;
    const int first = Begin(0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // `along` halves the bend, and its cosine with either side tells how far to widen. A right
        // angle gives 0.71 and a side 1.41 long; turns past about 106 degrees stop at 1 / 0.6 =
        // 1.67.
        const Vec2 in = Normalized(point.position - points[i == 0 ? 0 : i - 1].position);
        const Vec2 out = Normalized(points[std::min(i + 1, points.size() - 1)].position - point.position);
        const Vec2 along = Normalized(in + out);
        // A bend is widened to keep the band's width, but not so far that a sharp one grows a spike.
        const Vec2 side =
            Vec2{-along.y, along.x} / std::max({glm::dot(along, in), glm::dot(along, out), 0.6f});

        const float edge = std::max(point.width / 2, half);
        // At a scale of 1, a width of 4 without softness has its core at 1.5 and fades out at 2.5,
        // centred on the true edge at 2. A softness of 0.5 brings the core in to 0.5.
        const float core = std::max(edge * (1 - softness) - half, 0.0f);
        const Pixel ink = pen_.Ink(Thinned(point.color, point.width * scale));
        Add(point.position - side * (edge + half), kNoInk);
        if (cored) {
            Add(point.position - side * core, ink);
            Add(point.position + side * core, ink);
        } else {
            Add(point.position, ink);
        }
        Add(point.position + side * (edge + half), kNoInk);
    }
    batch_.AddGrid(first, static_cast<int>(points.size()), cored ? 4 : 3);
}

void Shapes::Glow(Vec2 centre, float radius, Color color) {
    const Patch& spot = cache_.Glow();
    batch_.Use(spot.texture);
    const Pixel ink = pen_.Ink(color);
    const int first = batch_.NextVertex();
    for (const float y : {0.0f, 1.0f}) {
        for (const float x : {0.0f, 1.0f}) {
            const Vec2 corner{x, y};
            batch_.AddVertex(pen_.toPixels * (centre + (corner * 2.0f - 1.0f) * radius), ink,
                             spot.corner + corner * spot.size * spot.texel);
        }
    }
    batch_.AddGrid(first, 2, 2);
}

// `area` is in pixels; callers pass 0 to insist on the atlas, and `kLargeArea` to go without a
// texture. The index is read after `Use`, so that it counts in the batch the shape goes into.
int Shapes::Begin(float area, bool opaque) {
    area >= kLargeArea ? batch_.Use(nullptr, opaque) : batch_.Use(cache_.Atlas());
    return batch_.NextVertex();
}

int Shapes::RoundCorners(float radius) {
    const float pixels = radius * pen_.MeanScale();
    const std::size_t count = pixels < 0.5f ? 1 : Segments(pixels, 90) + 1;
    if (count == 1) {
        // With the direction {1, 1} the rounding cancels out in `AddContour`, which leaves square
        // corners.
        corner_.assign(1, {1, 1});
    } else if (count != corner_.size()) {
        corner_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            corner_[i] = Direction(90 * static_cast<float>(i) / static_cast<float>(count - 1));
        }
    }
    return 4 * static_cast<int>(count) + 1;
}

template <class InkAt>
void Shapes::AddContour(const Rect& rect, float radius, Vec2 inset, const InkAt& inkAt) {
    const Vec2 centre = rect.Centre();
    const Vec2 reach = glm::max(rect.size / 2.0f - inset, 0.0f);
    const Vec2 round = glm::clamp(radius - inset, Vec2{0, 0}, reach);
    const auto add = [&](Vec2 direction, Vec2 quadrant) {
        const Vec2 point = centre + (reach - round + direction * round) * quadrant;
        Add(point, inkAt(point));
    };
    for (const float sign : {1.0f, -1.0f}) {
        for (const Vec2 direction : corner_) add(direction, {sign, sign});
        // Swapping x and y runs the quarter backwards, so that it starts where the one before
        // ended.
        for (const Vec2 direction : corner_) add({direction.y, direction.x}, {-sign, sign});
    }
    add(corner_.front(), {1, 1});
}

void Shapes::FillContour(int first, int points) {
    // Halving again and again gives a few large triangles where a fan would give many long slivers.
    for (int step = 1; step < points; step *= 2) {
        for (int i = 0; i + step < points; i += 2 * step) {
            // Eight points give 0-1-2, 2-3-4, 4-5-6 and 6-7-0, then 0-2-4 and 4-6-0. In the last
            // step the third point would be 0 again, so nothing is added. The contour has to be
            // convex.
            const int third = i + 2 * step < points ? i + 2 * step : 0;
            if (third != i) batch_.AddTriangle(first + i, first + i + step, first + third);
        }
    }
}

}  // namespace redoubt
