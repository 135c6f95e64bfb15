#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

namespace redoubt {

/// A small seeded generator (SplitMix64) that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state_;
};

/// The app's source of chance. Looks draw from a stream of their own, so a changed effect changes no result.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static float Value() { return Rules().Value(); }
    static float Range(float min, float max) { return Rules().Range(min, max); }
    static int Range(int min, int max) { return Rules().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Rules().InsideUnitCircle(); }

    template <class List>
    static void Shuffle(List& list) {
        Rules().Shuffle(list);
    }

    /// The stream for sparks, wobbles and whatever else decides nothing.
    static RandomSource& Looks();

private:
    static RandomSource& Rules();
};

}  // namespace redoubt
