#pragma once

#include "framework/actors/Singleton.h"
#include "state/ids/MissionChallengeType.h"

namespace redoubt {

/// Counts the progress of the event's missions, on show or not.
class EventChallengeManager : public SingletonGame<EventChallengeManager> {
private:
    void OnStart() override { RegisterEvents(); }

    void RegisterEvents();
    static void UpdateEventChallengeProgress(MissionChallengeType type, int count);
};

}  // namespace redoubt
