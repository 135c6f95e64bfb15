#pragma once

#include <functional>

#include "engine/time/DateTime.h"

namespace redoubt {

/// The time as a web server tells it. The game's rules run on the device's clock, not on this one.
class TimeOnline {
public:
    /// Start hook, after the downloader's. It asks for the time and does not wait for the answer.
    static void Init();

    /// The device's time when there is no network or no time host; not set until the host has answered.
    static DateTime UTCValue();
    static DateTime Value();

    /// Asks anew, and calls back with the device's local time when no answer comes.
    static void GetValueUTC(std::function<void(DateTime)> onTime);
};

}  // namespace redoubt
