/*
 * Measures the quest reward's one-day wait and the beginner tasks' deadline against the clock.
 */
#include "state/keys/QuestKeys.h"

#include "engine/time/Clock.h"

namespace redoubt {

bool QuestKeys::IsChangeQuestReward() {
    return Clock::UtcNow() >= LastQuestRewardChange().AddDays(1);
}

void QuestKeys::SetIsChangeQuestReward(bool canChange) {
    // Passing true stores nothing, so a running wait goes on.
    if (!canChange) LastQuestRewardChange.Set(Clock::UtcNow());
}

void QuestKeys::SetBeginnerQuestProgress(BeginnerQuestID id, float progress) {
    // Progress at the exact deadline still counts.
    if (Clock::Now() <= timeTargetBeginnerQuest()) GetBeginnerQuestProgress.Set(id, progress);
}

}  // namespace redoubt
