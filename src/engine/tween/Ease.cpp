#include "engine/tween/Ease.h"

#include <array>

namespace redoubt {
namespace {

using Curve = float (*)(float);

float Bounce(float t) {
    // Four parabolic hops, each landing on the end value; measured from the end, in elevenths of the time.
    struct Hop {
        float until, top, height;
    };
    const float x = (1 - t) * 11;
    for (const Hop hop :
         {Hop{4, 0, 1}, Hop{8, 6, 1 / 4.0f}, Hop{10, 9, 1 / 16.0f}, Hop{11, 10.5f, 1 / 64.0f}}) {
        if (x <= hop.until) return hop.height - (x - hop.top) * (x - hop.top) / 16;
    }
    return 0;
}

/// The "in" form of each family, in the order of `EasingType`; "out" and "in-out" are its mirror images.
constexpr std::array<Curve, 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

float Standard(EasingType type, float t) {
    const int index = static_cast<int>(type) - static_cast<int>(EasingType::InSine);
    const Curve in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

/// There, back and there again.
float Flash(float t) {
    return 1 - std::abs(std::fmod(3 * t, 2.0f) - 1);
}

}  // namespace

Easing Easing::Curve(std::vector<float> values) {
    Easing easing(EasingType::Custom);
    easing.curve_ = std::move(values);
    return easing;
}

float Easing::operator()(float t) const {
    if (!curve_.empty()) return Spline(curve_, t);
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (type_) {
        case EasingType::Linear: return t;
        case EasingType::Flash: return Flash(t);
        case EasingType::InFlash: return Standard(EasingType::InQuad, Flash(t));
        case EasingType::OutFlash: return Standard(EasingType::OutQuad, Flash(t));
        case EasingType::InOutFlash: return Standard(EasingType::InOutQuad, Flash(t));
        case EasingType::Custom: return t * t * (3 - 2 * t);
        default: return Standard(type_, t);
    }
}

}  // namespace redoubt
