#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace redoubt {

constexpr int kSampleRate = 44100;
constexpr float kSampleTime = 1.0f / kSampleRate;

/// Stereo sound: x is the left channel and y the right.
using Signal = std::vector<Vec2>;

inline std::size_t Frames(double seconds) {
    return ToInt<std::size_t>(seconds * kSampleRate + 0.5);
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// The factor that, applied once in every `step` seconds, takes 60 dB off in `seconds`.
inline float FallPerStep(float seconds, float step = kSampleTime) {
    return seconds > 0 ? FromDecibels(-60 * step / seconds) : 0;
}

/// The two gains that place a sound between left (-1) and right (1) at constant power.
inline Vec2 Panned(float pan) {
    return Direction(45 * (pan + 1)) * std::sqrt(2.0f);
}

/// Adds `part` to `mix` from frame `start` on, making room for it.
inline void MixInto(Signal& mix, const Signal& part, Vec2 gain, std::size_t start = 0) {
    if (mix.size() < start + part.size()) mix.resize(start + part.size(), Vec2{0, 0});
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

}  // namespace redoubt
