/*
 * Answers for one mission's rank, progress and reward by looking up its type in GameDatas, and
 * moves it to the next rank on a claim.
 */
#include "menu/events/missions/MissionChallengeData.h"

#include <algorithm>

#include "state/GameDatas.h"

namespace redoubt {

namespace {

/// By rank. A claim pays them twice over.
constexpr int badges[GameDatas::kLastMissionRank] = {10, 15, 20};

}  // namespace

// Ranks count from 1; a stored 0 is read as the first rank.
int MissionChallengeData::Rank() const {
    return std::max(1, GameDatas::GetIndexRankMissionChallenge(type));
}

int MissionChallengeData::Progress() const {
    if (type == MissionChallengeType::UpgradeLabTotalDays) {
        // Whole days only: 100,000 seconds count as 1.
        return TimeSpan::FromSeconds(GameDatas::TotalTimeUpgradeLab()).Days();
    }
    return GameDatas::GetProgressMissionChallenge(type);
}

int MissionChallengeData::Reward() const {
    // Rank 2 gives 2 * 15 = 30.
    return 2 * badges[Rank() - 1];
}

bool MissionChallengeData::IsCompleted() const {
    return GameDatas::IsCompletedMissionChallenge(type);
}

bool MissionChallengeData::Claim() const {
    if (!IsClaimable()) return false;
    // Read before the rank goes up: a claim at rank 1 pays 20, and not the 30 of rank 2.
    const int reward = Reward();
    if (Rank() == GameDatas::kLastMissionRank) GameDatas::CompleteMissionChallenge(type, true);
    GameDatas::SetIndexRankMissionChallenge(type, Rank() + 1);
    GameDatas::SetProgressMissionChallenge(type, 0);
    GameDatas::Badges.Add(static_cast<float>(reward));
    return true;
}

}  // namespace redoubt
