#pragma once

#include <vector>

#include "menu/milestones/MilestoneReward.h"
#include "state/ids/WorldType.h"
#include "state/lists/ItemData.h"

namespace redoubt {

/// A wave to reach, and the two rewards for it.
struct RwdAll {
    int wave = 0;
    MilestoneReward standard, premium;
};

/// One world's track of milestones.
struct SO_Milestone {
    int BestWave() const;
    /// How far along the track a wave lies, from 0 to 1, with the milestones evenly spaced.
    float ShareAt(int wave) const;

    WorldType typeWorld{};
    /// By rising wave.
    std::vector<RwdAll> milestonesReward;
};

/// The rewards that the player has taken, in every world.
std::vector<ItemData> LoadMilestoneClaims();

}  // namespace redoubt
