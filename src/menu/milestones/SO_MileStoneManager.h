#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Table.h"
#include "menu/milestones/SO_Milestone.h"

namespace redoubt {

/// How the cells of one kind of reward look.
struct MilestoneLook {
    std::string picture;
    /// The key of the line that says what kind of thing it is.
    std::string caption;
};

/// The whole pass, read and checked.
class SO_MileStoneManager {
public:
    /// The game's pass, loaded on first use.
    static const SO_MileStoneManager& Shared();

    static constexpr std::string_view kTable = "data/milestones.json";

    explicit SO_MileStoneManager(const Table& table);

    /// One for each world, from the first on.
    std::vector<SO_Milestone> milestones;
    /// Has every kind that the tracks use.
    std::map<TypeMilestone, MilestoneLook> dictImageMileStones;

private:
    SO_Milestone ReadTrack(const Table& rows, WorldType world) const;
    MilestoneReward ReadReward(const Table& cell) const;
};

}  // namespace redoubt
