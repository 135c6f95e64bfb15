/*
 * Reads the table of the pass and refuses one that the rest of the code could not work with. The
 * looks are read before the worlds, because ReadReward checks each reward's type against them.
 * Worlds and milestones keep the order of the table, and that order gives a track its WorldType.
 */
#include "menu/milestones/SO_MileStoneManager.h"

#include "engine/core/AppState.h"
#include "engine/core/TableReaders.h"

namespace redoubt {
REGISTER_TABLE(SO_MileStoneManager::kTable, SO_MileStoneManager);

const SO_MileStoneManager& SO_MileStoneManager::Shared() {
    return TableReaders::Records<SO_MileStoneManager>(kTable);
}

SO_MileStoneManager::SO_MileStoneManager(const Table& table) {
    for (const Table& look : table["looks"].Items()) {
        dictImageMileStones[look["type"].Enum<TypeMilestone>()] = {look["picture"].PictureName(),
                                                                   look["caption"].Text()};
    }
    for (const Table& rows : table["worlds"].Items()) {
        // The size before the push is the new track's number, so the first becomes 0 and the
        // second 1.
        milestones.push_back(ReadTrack(rows, static_cast<WorldType>(milestones.size())));
    }
    table.Require(!milestones.empty(), "needs a world");
}

SO_Milestone SO_MileStoneManager::ReadTrack(const Table& rows, WorldType world) const {
    SO_Milestone track{world, {}};
    for (int before = 0; const Table& row : rows.Items()) {
        const int wave = row["wave"].Int();
        // A claim is known by its wave, so two milestones can't share one.
        row.Require(wave > before, "needs a wave above the one before");
        track.milestonesReward.push_back({wave, ReadReward(row["standard"]), ReadReward(row["premium"])});
        before = wave;
    }
    // ShareAt divides by the number of milestones, so an empty track must not get through.
    rows.Require(!track.milestonesReward.empty(), "needs a milestone");
    return track;
}

MilestoneReward SO_MileStoneManager::ReadReward(const Table& cell) const {
    MilestoneReward reward;
    // A "workshop" key wins over "lab", and either one leaves a "type" key unread.
    if (cell.Has("workshop")) {
        reward.typeMilestone = TypeMilestone::UNLOCK_UPGRADER_INFOR;
        reward.upgraderCategory = cell["workshop"].Enum<UpgraderCategory>();
    } else if (cell.Has("lab")) {
        reward.typeMilestone = TypeMilestone::UNLOCK_LAB_INFOR;
        reward.labCategory = cell["lab"].Enum<LabCategory>();
    } else {
        reward.typeMilestone = cell["type"].Enum<TypeMilestone>();
        // For other kinds the amount stays 0, which is how Title knows to show a name.
        if (reward.Currency()) reward.amount = cell["amount"].Int();
    }
    cell.Require(!reward.Currency() || reward.amount > 0, "needs an \"amount\" above 0");
    cell.Require(dictImageMileStones.contains(reward.typeMilestone), "is of a type that has no look");
    return reward;
}

}  // namespace redoubt
