/*
 * Moves game time and real time on together, by one step.
 */
#include "engine/time/Time.h"

namespace redoubt {

void Time::BeginStep() {
    State& clocks = Clocks();
    const double realDelta = NextRealDelta();
    // At scale 0.5 a step covers 1/120 s of game time in 1/60 s; at 2, 1/60 s in 1/120 s.
    const double delta = clocks.scale > 1 ? kLongestStep : kLongestStep * clocks.scale;

    clocks.now += delta;
    clocks.realNow += realDelta;
    clocks.delta = static_cast<float>(delta);
    clocks.realDelta = static_cast<float>(realDelta);
    ++clocks.steps;
}

}  // namespace redoubt
