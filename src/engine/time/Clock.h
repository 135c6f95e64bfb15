#pragma once

#include "engine/time/DateTime.h"

namespace redoubt {

/// The device's calendar clock: the real one, until a test or a tool replaces it with a simulated one.
class Clock {
public:
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    /// How far local time is ahead of UTC at an instant.
    static TimeSpan UtcOffset(DateTime utc);

    /// From now on the clock reads this local time, and moves only through `Advance`.
    static void Simulate(DateTime localTime, TimeSpan utcOffset = {});
    static bool IsSimulated();
    /// Moves a simulated clock, forward or back. The real one needs no help, and ignores it.
    static void Advance(TimeSpan span);
};

}  // namespace redoubt
