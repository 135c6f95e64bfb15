#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace redoubt {

/// Keeps stereo sound under a ceiling. It runs a millisecond late, so that it can turn down smoothly ahead
/// of a peak; sound that stays under the ceiling passes unchanged.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;
    static constexpr std::size_t kLookAhead = 48;

    Limiter();

    /// Takes a frame, and gives the one taken `kLookAhead - 1` frames before.
    Vec2 Process(Vec2 frame);

private:
    std::array<Vec2, kLookAhead> frames_{};
    std::array<float, kLookAhead> needed_;
    std::array<float, kLookAhead> held_;
    std::size_t position_ = 0;
    double gain_ = 1;
};

}  // namespace redoubt
