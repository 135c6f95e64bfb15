#include "Space.h"

#include <array>

#include "Filter.h"

namespace redoubt {
namespace {

/// Far below hearing, yet enough to keep a dying tail out of the slow subnormal numbers.
constexpr float kNoiseFloor = 1e-15f;

/// Gives back what was written a fixed number of samples ago.
class DelayLine {
public:
    DelayLine(std::size_t length) : samples_(length) {}

    float Seconds() const { return static_cast<float>(samples_.size()) * kSampleTime; }
    float Read() const { return samples_[position_]; }
    void Write(float sample) {
        samples_[position_] = sample;
        if (++position_ == samples_.size()) position_ = 0;
    }

    /// Uses the line as an all-pass filter, which smears a sound in time without colouring it.
    float Diffuse(float sample) {
        constexpr float kFeedback = 0.62f;
        const float delayed = Read();
        const float stored = sample + delayed * kFeedback;
        Write(stored);
        return delayed - stored * kFeedback;
    }

private:
    std::vector<float> samples_;
    std::size_t position_ = 0;
};

float MonoAt(const Signal& signal, std::size_t frame) {
    return (frame < signal.size() ? (signal[frame].x + signal[frame].y) / 2 : 0) + kNoiseFloor;
}

/// Spreads each value over all the others, keeping their total energy (a Hadamard transform).
template <std::size_t N>
void Scatter(std::array<float, N>& values) {
    for (std::size_t span = 1; span < N; span *= 2) {
        for (std::size_t i = 0; i < N; ++i) {
            if (i & span) continue;
            const float a = values[i], b = values[i + span];
            values[i] = (a + b) / std::numbers::sqrt2_v<float>;
            values[i + span] = (a - b) / std::numbers::sqrt2_v<float>;
        }
    }
}

}  // namespace

Signal Echoes(const Signal& input, float delay) {
    constexpr float kFeedback = 0.45f;
    constexpr float kAudibleRepeats = 9;
    constexpr float kBrightness = 3200;

    DelayLine left(Frames(delay)), right(Frames(delay));
    Filter dulling;
    dulling.Tune(kBrightness, 0.6f);
    Signal output(input.size() + Frames(delay * kAudibleRepeats));
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] = dulling.Process({left.Read(), right.Read()}).low;
        left.Write(MonoAt(input, i) + output[i].y * kFeedback);
        right.Write(output[i].x * kFeedback);
    }
    return output;
}

Signal Reverberation(const Signal& input, float seconds) {
    constexpr std::size_t kWalls = 8;
    constexpr float kTrebleKept = 0.6f;
    constexpr float kLowestFrequency = 180;

    // Prime lengths, so that no two reflections keep coinciding.
    std::array<DelayLine, 4> diffusers{149, 211, 379, 563};
    std::array<DelayLine, kWalls> walls{1259, 1543, 1867, 2203, 2591, 2971, 3373, 3833};
    std::array<float, kWalls> loss{}, dulled{};
    for (std::size_t w = 0; w < kWalls; ++w) loss[w] = FallPerStep(seconds, walls[w].Seconds());
    Filter rumble;
    rumble.Tune(kLowestFrequency, 0.7f);

    Signal output(input.size() + Frames(seconds));
    for (std::size_t i = 0; i < output.size(); ++i) {
        float source = MonoAt(input, i);
        for (DelayLine& diffuser : diffusers) source = diffuser.Diffuse(source);

        std::array<float, kWalls> heard;
        for (std::size_t w = 0; w < kWalls; ++w) {
            dulled[w] = Lerp(dulled[w], walls[w].Read(), kTrebleKept);
            heard[w] = dulled[w] * loss[w];
        }
        Scatter(heard);
        output[i] = rumble.Process({heard[1], heard[2]}).high;
        for (std::size_t w = 0; w < kWalls; ++w) walls[w].Write(heard[w] + source);
    }
    return output;
}

}  // namespace redoubt
