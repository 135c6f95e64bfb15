#pragma once

#include <optional>
#include <string>

#include "menu/milestones/TypeMilestone.h"
#include "state/ids/CurrencyType.h"
#include "state/ids/LabCategory.h"
#include "state/ids/UpgraderCategory.h"

namespace redoubt {

/// What one cell of the pass gives.
struct MilestoneReward {
    /// The amount, or else the name of what is unlocked.
    std::string Title() const;
    /// Nothing for a reward that unlocks something.
    std::optional<CurrencyType> Currency() const;
    /// Stores the reward, and tells the screens that show it.
    void Grant() const;

    TypeMilestone typeMilestone{};
    int amount = 0;
    UpgraderCategory upgraderCategory{};
    LabCategory labCategory{};
};

}  // namespace redoubt
