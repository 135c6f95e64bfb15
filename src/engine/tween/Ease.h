#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace redoubt {

// clang-format off
NAMED_ENUM(EasingType,
    Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, Custom);
// clang-format on

/// Maps the share of a tween's time that has passed to the share of its way. Both run from 0 to 1.
class Easing {
public:
    Easing(EasingType type = EasingType::OutQuad) : type_(type) {}
    /// A smooth curve through values at even distances in time.
    static Easing Curve(std::vector<float> values);

    float operator()(float t) const;

private:
    EasingType type_;
    std::vector<float> curve_;
};

/// The point at `t`, from 0 to 1, between `b` and `c` on the Catmull-Rom spline through all four.
template <class T>
T CatmullRom(T a, T b, T c, T d, float t) {
    return b +
           ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + ((b - c) * 3.0f + d - a) * t) * t) * (t / 2);
}

/// The point at `t`, from 0 to 1, on the smooth curve through `points`, which are evenly spread in `t`.
template <class T>
T Spline(const std::vector<T>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int i) { return points[i < 0 ? 0 : (i > last ? last : i)]; };
    const float along = Clamp01(t) * static_cast<float>(last);
    const int i = ToInt(along);
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), along - static_cast<float>(i));
}

}  // namespace redoubt
