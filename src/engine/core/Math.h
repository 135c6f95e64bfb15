#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <numbers>

namespace redoubt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kPi = std::numbers::pi_v<float>;

/// Cuts toward zero. A number out of range gives the nearest integer there is, and not-a-number gives 0.
template <std::integral Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

/// The unit vector at an angle in degrees from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// A vector's angle in degrees from the x axis.
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * (180 / kPi);
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 d = Direction(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

inline float LengthSquared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

/// The vector at length 1, or zero when it has no direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

/// Moves at most `distance` toward a target, and never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float distance) {
    const float gap = glm::distance(from, target);
    return gap <= distance || gap == 0 ? target : from + (target - from) * (distance / gap);
}

/// Turns at most `degrees` toward an angle, the shorter way round.
inline float TurnTowards(float from, float target, float degrees) {
    const float gap = std::remainder(target - from, 360.0f);
    return std::abs(gap) <= degrees ? target : from + std::copysign(degrees, gap);
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, size}; }

    Vec2 Max() const { return min + size; }
    Vec2 Centre() const { return min + size / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    /// Whether all of the other lies within this one.
    bool Contains(const Rect& r) const {
        return min.x <= r.min.x && min.y <= r.min.y && Max().x >= r.Max().x && Max().y >= r.Max().y;
    }
    bool Overlaps(const Rect& r) const {
        return min.x < r.Max().x && r.min.x < Max().x && min.y < r.Max().y && r.min.y < Max().y;
    }
};

/// What two rectangles have in common: an empty one, where they don't meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vec2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return {min, {std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)}};
}

/// The smallest rectangle that holds both.
inline Rect Union(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

/// A 2D affine map: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 d = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {d * scale.x, Vec2{-d.y, d.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    /// Whether it only moves and stretches.
    bool IsUpright() const { return x.y == 0 && y.x == 0 && x.x > 0 && y.y > 0; }
    Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
    /// The upright rectangle that a rectangle covers once mapped.
    Rect Cover(const Rect& rect) const {
        return Rect::Around(*this * rect.Centre(), glm::abs(x * rect.size.x) + glm::abs(y * rect.size.y));
    }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), *this * inner.origin};
    }

    /// The map that undoes this one. A map that flattens everything has none, and gives the identity.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return {};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

}  // namespace redoubt
