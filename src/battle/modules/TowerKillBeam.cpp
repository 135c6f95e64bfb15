/*
 * Alternates between a cooldown and a sweep, each counted down in game time. `Rest` is the one
 * place where both beams go out and both counters are refilled, so it ends a sweep as well as
 * preparing the first cooldown. The beams themselves only turn here; the damage is dealt by their
 * own trigger component.
 */
#include "battle/modules/TowerKillBeam.h"

#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// In degrees a second.
constexpr float rotationSpeed = 90;

}  // namespace

REGISTER_COMPONENT(TowerKillBeam);

void TowerKillBeam::OnStart() {
    Init();
    EventDispatcher::AddEvent(EventID::OnUpgradeInGame, this, &TowerKillBeam::Init);
}

void TowerKillBeam::OnUpdate() {
    if (isUnlocked_ && Time::Delta() > 0) ActiveKillBeam();
}

void TowerKillBeam::Init() {
    isUnlocked_ = GameDatas::IsUnlockClusterUpgrader(UpgraderCategory::WORKSHOP_KILL_BEAM);
    countdownTime = Stats::Workshop(UpgraderID::kill_beam_cooldown);
    durationTime = Stats::Workshop(UpgraderID::kill_beam_duration);
    Rest();
}

void TowerKillBeam::ActiveKillBeam() {
    // The sweep's counter isn't touched until the cooldown has run out.
    if (currentTime > 0) {
        currentTime -= Time::Delta();
        return;
    }
    // Checked before lighting the beam, so a duration of 0 goes straight back to the cooldown
    // without a flash.
    if (curDurationTime <= 0) return Rest();

    curDurationTime -= Time::Delta();
    killBeam.SetActive(true);
    // Nothing but `Rest` puts the second beam out, so once lit it stays for the remainder of the
    // sweep.
    if (Extensions::Chance(Stats::Lab(IdSubjectType::DOUBLE_KILL_BEAM) / 100)) killBeam2.SetActive(true);
    // Keeps the angle below a full turn: 355 plus a step of 9 becomes 4.
    beamRotate.rotation = std::fmod(beamRotate.rotation + rotationSpeed * Time::Delta(), 360.0f);
}

void TowerKillBeam::Rest() {
    killBeam.SetActive(false);
    killBeam2.SetActive(false);
    currentTime = countdownTime;
    curDurationTime = durationTime;
}

}  // namespace redoubt
