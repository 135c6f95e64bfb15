/*
 * Reads the simulated clock from the app state while there is one, and otherwise the system clock
 * and the device's time zone rules.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct SimulatedClock {
    DateTime utc;
    TimeSpan offset;
};

}  // namespace

DateTime Clock::UtcNow() {
    if (const auto* simulated = FindAppState<SimulatedClock>()) return simulated->utc;
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so the nanoseconds since 1970 are divided by 100.
    return DateTime::FromUnixSeconds(0) + TimeSpan::FromTicks(sinceEpoch.count() / 100);
}

TimeSpan Clock::UtcOffset(DateTime utc) {
    if (const auto* simulated = FindAppState<SimulatedClock>()) return simulated->offset;
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

void Clock::Simulate(DateTime localTime, TimeSpan utcOffset) {
    // The local ticks are relabelled as UTC before the offset comes off: 12:00 at an offset of two
    // hours is stored as 10:00 UTC.
    AppState<SimulatedClock>() = {DateTime::FromTicks(localTime.Ticks(), DateTimeKind::Utc) - utcOffset,
                                  utcOffset};
}

bool Clock::IsSimulated() {
    return FindAppState<SimulatedClock>() != nullptr;
}

void Clock::Advance(TimeSpan span) {
    if (auto* simulated = FindAppState<SimulatedClock>()) simulated->utc = simulated->utc + span;
}

}  // namespace redoubt
