#include <gtest/gtest.h>

#include <array>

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

}  // namespace
}  // namespace redoubt
