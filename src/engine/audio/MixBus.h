#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Limiter.h"

namespace redoubt {

/// Sums the channels of a block as floats and limits the sum. Summed in 16 bits, a crowded battle would
/// clip before a limiter could help. Runs on the audio thread; samples are interleaved stereo.
class MixBus {
public:
    /// One channel's way into the bus.
    class Input {
    public:
        Input(MixBus& bus, float volume) : bus_(bus), volume_(volume), gain_(volume) {}

        /// For any thread. The level glides to the new volume, so that the change makes no click.
        void SetVolume(float volume) { volume_ = volume; }
        /// Adds the channel's next samples. A loop that wraps inside a block comes in two pieces.
        void Add(std::span<const std::int16_t> samples);

    private:
        MixBus& bus_;
        std::atomic<float> volume_;
        float gain_;
        std::uint64_t block_ = 0;
        std::size_t position_ = 0;
    };

    explicit MixBus(std::size_t blockFrames) : frames_(blockFrames, Vec2{0, 0}) {}

    /// Writes the block out and begins the next.
    void Finish(std::span<std::int16_t> output);

private:
    std::vector<Vec2> frames_;
    std::uint64_t block_ = 0;
    Limiter limiter_;
};

}  // namespace redoubt
