/*
 * Listens for the counts raised through `EventChallengeListenerManager`, adds them to the stored
 * progress and announces the kind that changed.
 */
#include "rules/progress/EventChallengeManager.h"

#include "engine/layout/ComponentTypes.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(EventChallengeManager);

void EventChallengeManager::RegisterEvents() {
    EventChallengeListenerManager::OnProgress().Connect(*this, UpdateEventChallengeProgress);
}

void EventChallengeManager::UpdateEventChallengeProgress(MissionChallengeType type, int count) {
    // Counts that arrive while this holds are dropped, not kept for later.
    if (GameDatas::IsFirstTimeGoHome()) return;
    GameDatas::GetProgressMissionChallenge.Add(type, count);
    // Posted after the addition, so that a handler reading the progress finds the new count.
    EventDispatcher::PostEvent(EventID::OnRefreshClaimEventChallenge, type);
}

}  // namespace redoubt
