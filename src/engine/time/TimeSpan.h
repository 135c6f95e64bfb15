/*
 * Keeps a signed count of ticks and converts it to and from seconds, minutes, hours and days. The
 * factories that take a `double` go through `Nearest`, which bounds and rounds; `FromTicks` and
 * the operators use the integers as they are, without a bound.
 */
#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/Math.h"

namespace redoubt {

/// A length of wall-clock time, in ticks of 100 ns. It may be negative.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromSeconds(double seconds) { return Nearest(seconds * kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Nearest(minutes * kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return Nearest(hours * kTicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return Nearest(days * kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts as a clock shows them: 90 minutes are 1 hour and 30 minutes.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // Integer division cuts towards zero, so all parts of a negative span are zero or negative:
    // -90 minutes are -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    // The totals give the whole length in one unit, with its fraction: 90 minutes are 1.5 hours.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Longer than the whole calendar, yet short enough to add to any date without overflow.
    static constexpr double kLongest = 4e18;

    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan Nearest(double ticks) {
        // Bounded while still a `double`, because converting a value beyond the range of 64 bits
        // is undefined.
        const double bounded = ticks > kLongest ? kLongest : ticks < -kLongest ? -kLongest : ticks;
        // Half a tick is added away from zero before the conversion, so 2.6 goes in as 3.1 and
        // -2.6 as -3.1.
        return TimeSpan(ToInt<std::int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)));
    }

    std::int64_t ticks_ = 0;
};

}  // namespace redoubt
