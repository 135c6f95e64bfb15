#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace redoubt {

/// How health or damage grows with the wave w: linear·w + factor·w^exponent + offset.
struct GrowthCurve {
    /// The worlds or ranks before this one share the first exponent.
    static constexpr int kFirstSteeperTier = 9;

    /// `tier` is a world or a rank, counted from 0.
    float At(int tier, int wave) const {
        const int step = std::clamp(tier - kFirstSteeperTier + 1, 0, static_cast<int>(exponents.size()) - 1);
        const auto w = static_cast<float>(wave);
        return linear * w + factor * std::pow(w, exponents[step]) + offset;
    }

    float linear, factor, offset;
    std::array<float, 7> exponents;
};

}  // namespace redoubt
