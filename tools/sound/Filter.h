/*
 * Splits stereo sound into low, band and high parts, a frame at a time. Tune sets the
 * coefficients, while Process carries its state between calls, so each signal needs its own
 * Filter, fed in order.
 */
#pragma once

#include <algorithm>

#include "Signal.h"

namespace redoubt {

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Bands {
        Vec2 low, band, high;
    };

    void Tune(float cutoff, float resonance) {
        // The tangent shoots up near half the sample rate, so the cutoff is capped at 0.45 * 44100
        // = 19845 Hz.
        gain_ = std::tan(kPi * std::min(cutoff * kSampleTime, kHighestCutoff));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    Bands Process(Vec2 input) {
        const Vec2 high = (input - band_ * (gain_ + damping_) - low_) * scale_;
        const Vec2 band = high * gain_ + band_;
        const Vec2 low = band * gain_ + low_;
        band_ = high * gain_ + band;
        low_ = band * gain_ + low;
        return {low, band * damping_, high};
    }

private:
    static constexpr float kHighestCutoff = 0.45f;

    float gain_ = 0, damping_ = 1, scale_ = 1;
    Vec2 band_{0, 0}, low_{0, 0};
};

}  // namespace redoubt
