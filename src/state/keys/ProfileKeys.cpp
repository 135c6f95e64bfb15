/*
 * Records the first-play date when it is first asked for, and otherwise returns the stored one.
 */
#include "state/keys/ProfileKeys.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/time/Clock.h"

namespace redoubt {

const std::string& ProfileKeys::userID() {
    return Device::UniqueId();
}

DateTime ProfileKeys::StartDate() {
    // Writing only while unset keeps later calls from moving the date.
    if (!FirstPlayDate().IsSet()) FirstPlayDate.Set(Clock::Now());
    return FirstPlayDate();
}

void ProfileKeys::SetStartDate() {
    Log::Info("first played on " + StartDate().ToDayStamp());
}

}  // namespace redoubt
