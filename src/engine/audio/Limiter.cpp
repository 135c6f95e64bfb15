#include "engine/audio/Limiter.h"

#include <algorithm>
#include <numeric>

namespace redoubt {
namespace {

/// The share of the way back to full gain that one frame covers: about 0.2 s for most of it.
constexpr double kRecovery = 1.0 / 6000;

}  // namespace

Limiter::Limiter() {
    needed_.fill(1);
    held_.fill(1);
}

Vec2 Limiter::Process(Vec2 frame) {
    frames_[position_] = frame;
    needed_[position_] = kCeiling / std::max({kCeiling, std::abs(frame.x), std::abs(frame.y)});
    gain_ = std::min<double>(std::ranges::min(needed_), gain_ + (1 - gain_) * kRecovery);
    held_[position_] = static_cast<float>(gain_);
    position_ = (position_ + 1) % kLookAhead;

    // Each held gain is low enough for the oldest frame, so their mean is too.
    return frames_[position_] * (std::accumulate(held_.begin(), held_.end(), 0.0f) / kLookAhead);
}

}  // namespace redoubt
