/*
 * Updates the stored flags and times that depend on the player coming to the menu. The one-off
 * steps are guarded by flags in GameDatas, so the functions can be called at every visit.
 */
#include "menu/home/MenuVisit.h"

#include "engine/time/Clock.h"
#include "rules/TutorialCues.h"
#include "state/GameDatas.h"

namespace redoubt::MenuVisit {
namespace {

constexpr int kBeginnerDays = 3;

void CountLoginDay() {
    if (GameDatas::timeStart().Date() == Clock::Today()) return;
    GameDatas::timeStart.Set(Clock::Today());
    GameDatas::CountDaysLogin.Add(1);
}

}  // namespace

bool CheckActiveBeginnerQuests() {
    const DateTime now = Clock::Now();
    // The deadline is fixed by the first call alone: first seen on Monday at 10:00, the period
    // ends on Thursday at 10:00.
    if (!GameDatas::FirstInGameActiveBeginnerQuest()) {
        GameDatas::timeTargetBeginnerQuest.Set(now.AddDays(kBeginnerDays));
        GameDatas::FirstInGameActiveBeginnerQuest.Set(true);
    }
    // Nothing here clears this flag again, so a clock set back does not reopen the period.
    if (now >= GameDatas::timeTargetBeginnerQuest()) GameDatas::ActiveBeginnerQuests.Set(true);

    CountLoginDay();
    if (!GameDatas::timeStart_30minRemain().IsSet()) GameDatas::timeStart_30minRemain.Set(now);

    const bool isOver = GameDatas::ActiveBeginnerQuests();
    return !isOver;
}

void ResetDataTutorial() {
    if (GameDatas::IsResetData()) return;
    GameDatas::IsResetData.Set(true);
    GameDatas::ResetUpgraderTowerDefault();
}

void StartTutorial() {
    GameDatas::IsEndTutorial.Set(true);
    if (!GameDatas::IsFirstTimeGoHome()) return;

    if (TutorialCues* tutorial = TutorialCues::Current()) tutorial->StartTutorial_UpgradeGoldForever();
    GameDatas::IsTut_PlayDemo.Set(false);
    GameDatas::IsFirstTimeGoHome.Set(false);
}

}  // namespace redoubt::MenuVisit
