#pragma once

#include <cstdint>

#include "engine/core/AppState.h"

namespace redoubt {

/// The two clocks that steps advance. Game time follows the time scale; real time never stops.
class Time {
public:
    /// No step covers more than this, on either clock.
    static constexpr double kLongestStep = 1.0 / 60;

    /// The length of the current step in game time: 0 while paused.
    static float Delta() { return Clocks().delta; }
    static float RealDelta() { return Clocks().realDelta; }
    /// Seconds since the app started.
    static double Now() { return Clocks().now; }
    static double RealNow() { return Clocks().realNow; }
    static std::uint64_t StepCount() { return Clocks().steps; }

    static float Scale() { return Clocks().scale; }
    static void SetScale(float scale) { Clocks().scale = scale > 0 ? scale : 0; }

    /// The most frames a second that the game wants drawn; the display's refresh may allow fewer.
    static int TargetFrameRate() { return Clocks().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Clocks().targetFrameRate = rate; }

    /// The real time that the next step will cover. A faster game takes more steps, never longer ones.
    static double NextRealDelta() { return Scale() > 1 ? kLongestStep / Scale() : kLongestStep; }
    static void BeginStep();

private:
    struct State {
        double now = 0, realNow = 0;
        float delta = 0, realDelta = 0;
        float scale = 1;
        int targetFrameRate = 60;
        std::uint64_t steps = 0;
    };

    static State& Clocks() { return AppState<State>(); }
};

}  // namespace redoubt
