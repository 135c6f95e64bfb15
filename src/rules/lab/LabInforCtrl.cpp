/*
 * Keeps the running research in memory in step with the store. `OnCreate` fills the slots from the
 * store, and `ResumeChecks` later starts a routine for each. That routine calls the slot's
 * listeners and compares the clock with the stored finish time, so research goes on while the game
 * is closed. Both a finished check and a rush end in `CompleteUpgrade`.
 */
#include "rules/lab/LabInforCtrl.h"

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/time/Clock.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr double kResumeDelay = 2;
constexpr double kCheckInterval = 1;
constexpr int kGemsPer1000Seconds = 3;

}  // namespace

void LabInforCtrl::OnCreate() {
    // No stored level or battle speed reads past what research can give.
    for (const Subject_SO* subject : sO_LabManager.subjects.All()) {
        GameDatas::GetLevelSubjectLab.CapAt(subject->id, subject->levelMax);
    }
    const Subject_SO& speed = sO_LabManager.GetSingleSubjectById(IdSubjectType::GAME_SPEED);
    float fastest = GameDatas::kFastestWithoutResearch;
    // All levels are compared, since the curve need not peak at the last one.
    for (int level = 1; level <= speed.levelMax; ++level) fastest = std::max(fastest, speed.Property(level));
    GameDatas::timeGameMax.CapAt(fastest);
    GameDatas::TimeGamePlaySpeed.CapAt(fastest);

    // The stored research holds its slot at once, so that nothing is started over it before its check
    // resumes.
    for (int slot = 0; slot < GameDatas::CountSlotLabUnlock(); ++slot) {
        const auto id = static_cast<IdSubjectType>(GameDatas::SlotSave(slot));
        // A stored number without a record leaves the slot idle.
        if (const Subject_SO* subject = sO_LabManager.subjects.Find(id)) activeUpgrades[slot] = {subject};
    }
}

const Subject_SO* LabInforCtrl::GetSubjectBySlot(int slot) const {
    return IsInUpgrade(slot) ? activeUpgrades.at(slot).Subject : nullptr;
}

int LabInforCtrl::GetGemRush(int slot) const {
    const Subject_SO* subject = GetSubjectBySlot(slot);
    if (!subject || !subject->isUpgrading()) return 0;
    // The part of a second is dropped first, then the gems are rounded up: 1000 seconds cost 3
    // gems, 334 seconds cost 2, and less than one second costs none.
    const double seconds = std::trunc((subject->timeTargetFinish() - Clock::Now()).TotalSeconds());
    return ToInt(std::ceil(seconds * kGemsPer1000Seconds / 1000));
}

bool LabInforCtrl::CanStartUpgrade(int slot, const Subject_SO& subject) const {
    const bool isInSlot = std::ranges::any_of(
        activeUpgrades, [&](const auto& active) { return active.second.Subject == &subject; });
    return !IsInUpgrade(slot) && !isInSlot && subject.currentLevel() < subject.levelMax;
}

void LabInforCtrl::StartUpgrade(int slot, const Subject_SO& subject) {
    if (!CanStartUpgrade(slot, subject)) return;

    // The slot entry and the finish time must both be set before `StartCheck`, which looks up the
    // entry and whose routine reads the time.
    activeUpgrades[slot] = {&subject};
    GameDatas::SetTimeTargetSubject(subject.id, Clock::Now().AddSeconds(subject.GetCurrentTime()));
    GameDatas::SlotSave(slot, subject.id);
    StartCheck(slot);
    EventDispatcher::PostEvent(EventID::OnStartUpgradeSubject, slot);
}

void LabInforCtrl::CompleteUpgrade(int slot) {
    const Subject_SO* subject = GetSubjectBySlot(slot);
    if (!subject) return;
    // Read before the level rises, because the duration can depend on the level.
    const float duration = subject->GetCurrentTime();

    GameDatas::SetTimeTargetSubject(subject->id, DateTime());
    GameDatas::SetLevelSubjectLab(subject->id, subject->currentLevel() + 1);
    GameDatas::SetNullSlotSave(slot);
    // After a rush the old check would see the cleared finish time and complete whatever research
    // had started in this slot since.
    activeUpgrades.at(slot).check.Stop();
    activeUpgrades.erase(slot);

    // Posted once the level is stored and the slot is free, so listeners see the finished state.
    EventDispatcher::PostEvent(EventID::OnUpgradeSubjectSuccessLab, slot);
    EventDispatcher::PostEvent(EventID::OnUpgradeSubjectSuccess_SubjectId, subject->id);
    GameDatas::TotalTimeUpgradeLab.Add(duration);
    EventChallengeListenerManager::UpgradeLabTotalDays(0);
}

Routine LabInforCtrl::ResumeChecks() {
    co_await Seconds(kResumeDelay);
    for (const auto& [slot, upgrade] : activeUpgrades) {
        // Research started during the delay already has its check, and a second one would call its
        // listeners twice as often.
        if (!upgrade.check.IsRunning()) StartCheck(slot);
    }
}

void LabInforCtrl::StartCheck(int slot) {
    SlotUpgrade& upgrade = activeUpgrades.at(slot);
    upgrade.check = Run(CheckUpgrade(slot, upgrade.Subject));
}

Routine LabInforCtrl::CheckUpgrade(int slot, const Subject_SO* subject) {
    // The body runs before the first test, so research that ended while the game was closed still
    // calls its listeners once, then completes an interval later.
    do {
        // A failing view must not keep the research from ever finishing.
        Guarded([&] { onUpgradeEvents[slot].Invoke(); });
        co_await RealSeconds(kCheckInterval);
    } while (subject->isUpgrading());
    CompleteUpgrade(slot);
}

}  // namespace redoubt
