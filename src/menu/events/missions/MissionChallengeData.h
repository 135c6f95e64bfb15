#pragma once

#include <vector>

#include "state/ids/MissionChallengeType.h"

namespace redoubt {

/// One mission of the event, and the player's standing in it.
struct MissionChallengeData {
    /// From 1.
    int Rank() const;
    int Target() const { return missions[Rank() - 1]; }
    int Progress() const;
    /// In badges, for the current rank.
    int Reward() const;
    bool IsCompleted() const;
    bool IsClaimable() const { return !IsCompleted() && Progress() >= Target(); }

    /// Pays the current rank and begins the next. False when there is nothing to claim.
    bool Claim() const;

    MissionChallengeType type{};
    /// The target of each rank.
    std::vector<int> missions;
};

}  // namespace redoubt
