/*
 * Gives the stored start time, or a fresh reading of the clock on each call while none is stored.
 */
#include "state/keys/TutorialKeys.h"

#include "engine/time/Clock.h"

namespace redoubt {

DateTime TutorialKeys::StartTimeFirstInGame() {
    return StartTime().Or(Clock::UtcNow());
}

}  // namespace redoubt
