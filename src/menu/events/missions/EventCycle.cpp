/*
 * Keeps the event's calendar in GameDatas: when the cycle began and how many missions are
 * revealed. CheckEventActive brings both up to date and should run before Missions, which derives
 * its list from them and stores nothing.
 */
#include "menu/events/missions/EventCycle.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

namespace {

constexpr int kMissionsPerDay = 2;

int RevealedCount(int more = 0) {
    return std::clamp(GameDatas::TotalMissionChallenge() + more, 0, MissionChallengeSO::maxMission);
}

}  // namespace

bool EventCycle::CheckEventActive() {
    // Compared before anything is reset, as the stored start time may be replaced below.
    const bool isNew = GameDatas::IsNewEventCycle(GameDatas::LastCheckTimeChallenge(), Clock::Now());
    if (isNew) {
        GameDatas::ResetEventChallenge();
        GameDatas::RandomRelicReward(false);
    }
    if (!GameDatas::IsFirstStartEventChallenge()) {
        GameDatas::FirstStartEventChallenge(true);
        GameDatas::LastCheckTimeChallenge(Clock::Now());
    }
    GameActor::Cfg().relicsCtrl.InitRelicReward();
    if (GameDatas::CheckNewDayEventChallenge())
        GameDatas::TotalMissionChallenge.Set(RevealedCount(kMissionsPerDay));
    return isNew;
}

std::vector<MissionChallengeData> EventCycle::Missions(const MissionChallengeSO& table) {
    // Seeded by the cycle's start, so that a restart doesn't swap the missions that the player has begun.
    const auto seed = static_cast<std::uint64_t>(GameDatas::LastCheckTimeChallenge().Ticks());
    const std::vector<MissionChallengeData> dynamic = table.ShuffledMissionData(seed);

    std::vector<MissionChallengeData> missions = table.missionStatic;
    // The fixed missions are always on offer; the revealed ones are the front of the shuffled
    // list. The seed holds for the whole cycle, so when the count goes from 4 to 6 the first four
    // stay and two follow. The shuffled list must have at least RevealedCount entries.
    missions.insert(missions.end(), dynamic.begin(), dynamic.begin() + RevealedCount());
    return missions;
}

}  // namespace redoubt
