#pragma once

#include <string>
#include <vector>

#include "state/ids/BeginnerQuestID.h"

namespace redoubt {

/// One of the tasks of a new player's first days, which pays once.
struct BeginnerQuest_SO {
    /// The tasks of "data/beginner_tasks.json", in the order in which they are listed.
    static const std::vector<BeginnerQuest_SO>& All();

    /// A whole number, or the target once that is reached.
    float currentProgress() const;
    bool isDone() const { return currentProgress() >= maxTarget; }
    bool isClaim() const;
    void ClaimReward() const;
    std::string describe() const;

    BeginnerQuestID id;
    float maxTarget;
    int rwdGold;
    int rwdGem;
    int Powerstone;
    std::string icon;
};

/// Whether a task is done and waits to be claimed.
bool CheckNotiBeginnerQuest();

}  // namespace redoubt
