#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "engine/graphics/Clipper.h"

namespace redoubt {
namespace {

const Rect kBounds{{0, 0}, {100, 50}};

float AreaOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct Case {
    const char* name;
    std::array<Vec2, 3> corners;
    float areaInside;
};

TEST(ClipperTest, KeepsWhatIsInsideAndCutsWhatCrossesTheEdge) {
    const std::array<Case, 5> cases{{
        {"inside", {{{10, 10}, {90, 10}, {10, 40}}}, 1200},
        {"beyond one side", {{{-30, 10}, {-10, 10}, {-10, 40}}}, 0},
        {"across the left edge", {{{-20, 0}, {20, 0}, {20, 40}}}, 20 * 40 - 10 * 20},
        {"over a corner", {{{-50, -50}, {150, -50}, {-50, 150}}}, 100 * 50 - 50 * 50 / 2.0f},
        {"around it all", {{{-1000, -1000}, {3000, -1000}, {-1000, 3000}}}, 100 * 50},
    }};
    Clipper clipper;
    for (const Case& test : cases) {
        std::vector<Vertex> vertices;
        for (const Vec2 corner : test.corners)
            vertices.push_back({corner, {200, 100, 0, 255}, corner / 100.0f});
        std::vector<int> indices{0, 1, 2};
        clipper.Clip(kBounds, vertices, indices);

        // The cut lies a sliver inside the edge, well within a pixel.
        EXPECT_NEAR(AreaOf(vertices, indices), test.areaInside, 5) << test.name;
        for (const int index : indices) {
            const Vertex& vertex = vertices[index];
            const Vec2 at = vertex.position;
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= 100 && at.y <= 50) << test.name;
            EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100, 1e-4) << test.name;
        }
    }
}

TEST(ClipperTest, ACutCornerTakesTheColourAlongTheEdgeAtThatPoint) {
    std::vector<Vertex> vertices{{{-50, 10}, {0, 0, 0, 0}, {0, 0}},
                                 {{50, 10}, {200, 100, 0, 255}, {1, 0}},
                                 {{50, 20}, {200, 100, 0, 255}, {1, 1}}};
    std::vector<int> indices{0, 1, 2};
    Clipper().Clip(kBounds, vertices, indices);
    for (const int index : indices) {
        const Vertex& vertex = vertices[index];
        if (vertex.position.x > 1) continue;
        EXPECT_NEAR(vertex.color.r, 100, 1);
        EXPECT_NEAR(vertex.color.a, 128, 1);
        EXPECT_NEAR(vertex.uv.x, 0.5f, 1e-3);
    }
}

TEST(ClipperTest, APictureThatFillsTheBoundsExactlyIsLeftWhole) {
    // Cut off where its corners lie on the edge, the square would be left with a long sliver along its
    // diagonal, where the renderer samples the picture a few texels astray.
    const std::vector<Vertex> square{{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                     {{100, 0}, {255, 255, 255, 255}, {1, 0}},
                                     {{0, 50}, {255, 255, 255, 255}, {0, 1}},
                                     {{100, 50}, {255, 255, 255, 255}, {1, 1}}};
    std::vector<Vertex> vertices = square;
    std::vector<int> indices{0, 1, 2, 1, 3, 2};
    Clipper().Clip(kBounds, vertices, indices);
    EXPECT_EQ(vertices.size(), square.size());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
}

/// The corners of what is kept of the triangle that lie on the line through `a` and `b`.
std::vector<Vec2> CornersOnLine(std::vector<Vertex> vertices, std::vector<int> indices, Vec2 a, Vec2 b) {
    Clipper().Clip(kBounds, vertices, indices);
    std::vector<Vec2> on;
    const Vec2 along = glm::normalize(b - a);
    for (const int index : indices) {
        const Vec2 offset = vertices[index].position - a;
        if (std::abs(offset.x * along.y - offset.y * along.x) < 1e-2f) on.push_back(vertices[index].position);
    }
    std::ranges::sort(on, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    on.erase(std::ranges::unique(on).begin(), on.end());
    return on;
}

TEST(ClipperTest, TwoTrianglesThatShareASideAreCutAtTheSamePointsOfIt) {
    // Were they cut at points a rounding apart, the pixels in the sliver between would be covered twice, or
    // not at all: a faint shape drawn across the edge of the bounds would show a lone brighter pixel.
    std::mt19937 chance(7);
    const auto coordinate = [&chance](float low, float high) {
        return low + (high - low) * static_cast<float>(chance() % 100'000) / 100'000;
    };
    for (int quad = 0; quad < 500; ++quad) {
        std::vector<Vertex> vertices;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 at{coordinate(-300, 400), coordinate(-300, 350)};
            vertices.push_back({at, {200, 100, 0, 60}, at / 100.0f});
        }
        const Vec2 b = vertices[1].position, c = vertices[2].position;
        // The shared side runs from b to c in one and from c to b in the other, as in a drawn square.
        EXPECT_EQ(CornersOnLine(vertices, {0, 1, 2}, b, c), CornersOnLine(vertices, {2, 1, 3}, b, c))
            << "quad " << quad;
    }
}

}  // namespace
}  // namespace redoubt
