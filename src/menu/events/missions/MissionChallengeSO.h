#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Table.h"
#include "menu/events/missions/MissionChallengeData.h"

namespace redoubt {

/// The table of the event's missions.
class MissionChallengeSO {
public:
    static constexpr int maxMission = 16;

    static constexpr std::string_view kTable = "data/event_missions.json";

    explicit MissionChallengeSO(const Table& table);

    /// The dynamic missions in the order in which they appear. One seed always gives one order.
    std::vector<MissionChallengeData> ShuffledMissionData(std::uint64_t seed) const;

    /// Listed from the first day on.
    const std::vector<MissionChallengeData> missionStatic;
    /// Revealed day by day.
    const std::vector<MissionChallengeData> missionDynamic;
};

}  // namespace redoubt
