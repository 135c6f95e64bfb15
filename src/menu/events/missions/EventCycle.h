#pragma once

#include <vector>

#include "menu/events/missions/MissionChallengeSO.h"

namespace redoubt {

/// The calendar of the 14-day event.
class EventCycle {
public:
    /// Starts the first cycle, or the next when it is due, and reveals the day's missions. True when a cycle
    /// has just replaced another.
    static bool CheckEventActive();

    /// The missions on offer today.
    static std::vector<MissionChallengeData> Missions(const MissionChallengeSO& table);
};

}  // namespace redoubt
