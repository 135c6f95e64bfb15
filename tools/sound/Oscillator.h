#pragma once

#include <random>

#include "Piece.h"
#include "Signal.h"

namespace redoubt {

/// One wave. Its jumps and corners are rounded over two samples, which keeps aliasing out of hearing.
class Oscillator {
public:
    explicit Oscillator(Wave wave, float phase = 0, unsigned seed = 1)
        : wave_(wave), phase_(phase), noise_(seed) {}

    /// The next sample. `step` is the frequency in cycles a sample, and `shift` modulates the phase.
    float Next(float step, float shift = 0) {
        const float sample = At(Wrapped(phase_ + shift), step);
        phase_ = Wrapped(phase_ + step);
        return sample;
    }

private:
    static float Wrapped(float phase) { return phase - std::floor(phase); }

    /// 1 at phase 0, falling to 0 one sample before and after.
    static float Nearness(float phase, float step) { return Clamp01(1 - std::min(phase, 1 - phase) / step); }

    static float Saw(float phase, float step) {
        const float near = Nearness(phase, step);
        return 2 * phase - 1 + (phase < 0.5f ? near : -near) * near;
    }

    static float Triangle(float phase, float step) {
        const float trough = Nearness(Wrapped(phase + 0.25f), step);
        const float crest = Nearness(Wrapped(phase + 0.75f), step);
        const float rounding = (trough * trough * trough - crest * crest * crest) * step * 4 / 3;
        return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f) + rounding;
    }

    float At(float phase, float step) {
        switch (wave_) {
            case Wave::Sine: return std::sin(2 * kPi * phase);
            case Wave::Triangle: return Triangle(phase, step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Square: return Saw(phase, step) - Saw(Wrapped(phase + 0.5f), step);
            case Wave::Noise: return 2 * static_cast<float>(noise_()) / std::minstd_rand::max() - 1;
        }
        return 0;
    }

    Wave wave_;
    float phase_;
    std::minstd_rand noise_;
};

}  // namespace redoubt
