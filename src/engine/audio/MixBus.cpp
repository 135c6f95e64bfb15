#include "engine/audio/MixBus.h"

#include <algorithm>
#include <utility>

namespace redoubt {
namespace {

constexpr float kFullScale = 32768;
/// From silence to full volume in about 10 ms.
constexpr float kLargestGainStep = 1.0f / 512;

}  // namespace

void MixBus::Input::Add(std::span<const std::int16_t> samples) {
    if (std::exchange(block_, bus_.block_) != bus_.block_) position_ = 0;
    const float volume = volume_;
    for (std::size_t i = 0; i + 1 < samples.size() && position_ < bus_.frames_.size(); i += 2) {
        gain_ += std::clamp(volume - gain_, -kLargestGainStep, kLargestGainStep);
        bus_.frames_[position_++] += Vec2(samples[i], samples[i + 1]) * (gain_ / kFullScale);
    }
}

void MixBus::Finish(std::span<std::int16_t> output) {
    for (std::size_t i = 0; i < std::min(frames_.size(), output.size() / 2); ++i) {
        const Vec2 frame = limiter_.Process(std::exchange(frames_[i], Vec2{0, 0})) * kFullScale;
        output[2 * i] = ToInt<std::int16_t>(frame.x);
        output[2 * i + 1] = ToInt<std::int16_t>(frame.y);
    }
    ++block_;
}

}  // namespace redoubt
