#include "engine/graphics/Clipper.h"

#include <array>
#include <utility>

namespace redoubt {
namespace {

/// Cuts are made this far inside the edge, since a corner worked out to land exactly on it could round to
/// just beyond it.
constexpr float kInset = 1.0f / 64;

enum Side : std::uint8_t { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

std::uint8_t SidesOf(Vec2 point, const Rect& bounds) {
    const Vec2 max = bounds.Max();
    return static_cast<std::uint8_t>((point.x < bounds.min.x ? kLeft : 0) | (point.x > max.x ? kRight : 0) |
                                     (point.y < bounds.min.y ? kAbove : 0) | (point.y > max.y ? kBelow : 0));
}

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return ToInt<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * share + 0.5f);
    };
    const Pixel& a = from.color;
    const Pixel& b = to.color;
    return {glm::mix(from.position, to.position, share),
            {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)},
            glm::mix(from.uv, to.uv, share)};
}

/// One edge of the bounds: a point is inside where `sign * position[axis] <= sign * limit`.
struct Edge {
    int axis;
    float sign, limit;

    float Beyond(const Vertex& vertex) const { return sign * (vertex.position[axis] - limit); }
};

/// Where the side from one corner to the other crosses the edge. Two triangles that share a side walk it
/// in opposite directions; working it out from the same end for both puts their cuts on the very same
/// point, where rounding would otherwise leave a sliver that both of them cover, or neither.
Vertex Crossing(const Vertex& from, const Vertex& to, const Edge& edge) {
    const bool isBackwards =
        std::pair(to.position.x, to.position.y) < std::pair(from.position.x, from.position.y);
    const Vertex& start = isBackwards ? to : from;
    const Vertex& end = isBackwards ? from : to;
    const float startBeyond = edge.Beyond(start);
    return Between(start, end, startBeyond / (startBeyond - edge.Beyond(end)));
}

}  // namespace

void Clipper::Clip(const Rect& bounds, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    // A corner on the edge is inside. Were it cut off, a picture that fills the bounds exactly would be cut
    // into slivers along its diagonal, across which the renderer works out where to sample only roughly.
    sides_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) sides_[i] = SidesOf(vertices[i].position, bounds);
    const Rect inner{bounds.min + kInset, bounds.size - 2 * kInset};

    kept_.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array<int, 3> corners{indices[i], indices[i + 1], indices[i + 2]};
        const auto side = [&](int corner) { return sides_[static_cast<std::size_t>(corner)]; };
        if ((side(corners[0]) | side(corners[1]) | side(corners[2])) == 0) {
            kept_.insert(kept_.end(), corners.begin(), corners.end());
            continue;
        }
        if ((side(corners[0]) & side(corners[1]) & side(corners[2])) != 0) continue;

        polygon_.clear();
        for (const int corner : corners) polygon_.push_back(vertices[static_cast<std::size_t>(corner)]);
        Cut(inner, polygon_);
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), polygon_.begin(), polygon_.end());
        for (int corner = 2; corner < std::ssize(polygon_); ++corner) {
            kept_.insert(kept_.end(), {first, first + corner - 1, first + corner});
        }
    }
    std::swap(indices, kept_);
}

void Clipper::Cut(const Rect& bounds, Polygon& polygon) {
    const Vec2 max = bounds.Max();
    const std::array<Edge, 4> edges{
        {{0, -1, bounds.min.x}, {0, 1, max.x}, {1, -1, bounds.min.y}, {1, 1, max.y}}};
    for (const Edge& edge : edges) {
        cut_.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& from = polygon[i];
            const Vertex& to = polygon[(i + 1) % polygon.size()];
            const float fromBeyond = edge.Beyond(from), toBeyond = edge.Beyond(to);
            if (fromBeyond <= 0) cut_.push_back(from);
            if ((fromBeyond <= 0) != (toBeyond <= 0)) {
                cut_.push_back(Crossing(from, to, edge));
            }
        }
        std::swap(polygon, cut_);
        if (polygon.size() < 3) return polygon.clear();
    }
}

}  // namespace redoubt
