/*
 * Draws numbers by stepping a 64-bit state and mixing its bits. Two such streams live in the app's
 * state, one for rules and one for looks, and one seed starts both.
 */
#include "engine/core/Random.h"

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct Streams {
    RandomSource rules{1};
    RandomSource looks{2};
};

}  // namespace

std::uint64_t RandomSource::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr float kLargest24Bits = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargest24Bits;
}

float RandomSource::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span of two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomSource::InsideUnitCircle() {
    // Without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return Direction(Range(0.0f, 360.0f)) * radius;
}

void Random::Seed(std::uint64_t seed) {
    RandomSource seeds(seed);
    AppState<Streams>() = {RandomSource(seeds.Next()), RandomSource(seeds.Next())};
}

RandomSource& Random::Looks() {
    return AppState<Streams>().looks;
}

RandomSource& Random::Rules() {
    return AppState<Streams>().rules;
}

}  // namespace redoubt
