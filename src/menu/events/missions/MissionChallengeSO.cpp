/*
 * Builds the event's mission lists from the table and deals out the dynamic ones in an order fixed
 * by a seed. ReadMission checks each row while the constructor fills both lists, which stay const
 * from then on.
 */
#include "menu/events/missions/MissionChallengeSO.h"

#include "engine/core/Random.h"
#include "engine/core/TableReaders.h"
#include "state/keys/ChallengeKeys.h"

namespace redoubt {

namespace {

MissionChallengeData ReadMission(const Table& row) {
    MissionChallengeData mission{row["type"].Enum<MissionChallengeType>(), row["missions"].IntsAtLeast(1)};
    // Target() reads missions[Rank() - 1], so ranks 1 to kLastMissionRank need exactly that many
    // entries.
    row.Require(std::ssize(mission.missions) == ChallengeKeys::kLastMissionRank,
                "needs a target for each rank");
    return mission;
}

}  // namespace

REGISTER_TABLE(MissionChallengeSO::kTable, MissionChallengeSO);

MissionChallengeSO::MissionChallengeSO(const Table& table)
    : missionStatic(table["missionStatic"].Map(ReadMission)),
      missionDynamic(table["missionDynamic"].Map(ReadMission)) {
    table["missionDynamic"].Require(std::ssize(missionDynamic) >= maxMission,
                                    "has too few missions for a cycle");
}

std::vector<MissionChallengeData> MissionChallengeSO::ShuffledMissionData(std::uint64_t seed) const {
    std::vector<MissionChallengeData> shuffled = missionDynamic;
    // Works on a copy with a generator seeded afresh, so earlier calls have no effect on the
    // order.
    RandomSource(seed).Shuffle(shuffled);
    return shuffled;
}

}  // namespace redoubt
