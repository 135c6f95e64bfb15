#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Random.h"

namespace redoubt {

class Button;
class GameDriver;

/// A player with no plan: taps whatever can be tapped, drags, waits, presses Escape, answers the tutorial,
/// moves the clock and restarts the game, so that every way through the screens gets tried.
class Monkey {
public:
    enum class Style {
        /// Anything at all, restarts and clock jumps included.
        Wander,
        /// Mostly buying, claiming and fighting, without restarts.
        Spend,
    };

    Monkey(GameDriver& game, std::uint64_t seed, Style style) : game_(game), chance_(seed), style_(style) {}

    /// Does one thing, and says what.
    std::string Act();

private:
    std::string TapSomething();
    std::string Drag();
    std::string Wait();
    std::string SkipTime();
    std::string TypeName();
    Button* PickButton();

    GameDriver& game_;
    RandomSource chance_;
    Style style_;
};

}  // namespace redoubt
