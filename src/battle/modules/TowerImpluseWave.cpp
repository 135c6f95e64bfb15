/*
 * Runs a cycle of rest and wave on two clocks: `timer` measures the rest, and `age_` the wave that
 * follows. The radius is set anew in each frame of a wave and drives both the collider and the
 * visible ring. Enemies are pushed from the trigger callback for as long as they stay inside, not
 * from the update.
 */
#include "battle/modules/TowerImpluseWave.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "framework/events/EventDispatcher.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr float pushImpulseWaveSpeed = 5;
constexpr float baseRanged = 1;
/// The time to grow, and again to shrink.
constexpr float duration = 0.5f;
constexpr float kSmallestShown = 0.1f;

}  // namespace

REGISTER_COMPONENT(TowerImpluseWave);

void TowerImpluseWave::OnStart() {
    Init();
    EventDispatcher::AddEvent(EventID::OnUpgradeInGame, this, &TowerImpluseWave::Init);
}

void TowerImpluseWave::OnUpdate() {
    // The clocks below run on real time, so a pause has to be caught here by its game delta of 0.
    if (timeActiveImpulseWave != 0 && Time::Delta() > 0) ActiveImpulseWave();
}

// Leaves both clocks alone, so an upgrade changes the size and the rest without restarting the
// cycle.
void TowerImpluseWave::Init() {
    const bool researched = GameDatas::IsClusterUnlockLabInfor(LabCategory::WORKSHOP_IMPLUSE_WAVE);
    const float labPart = researched ? Stats::Lab(IdSubjectType::IMPUSLE_WAVE_SIZE) : 0;
    sizeImpulseInGame = labPart + baseRanged + Stats::Workshop(UpgraderID::impulse_wave_size);
    timeActiveImpulseWave = Stats::Workshop(UpgraderID::impulse_wave_frequency);
}

void TowerImpluseWave::ActiveImpulseWave() {
    timer += Time::RealDelta();
    // `timer` stays past the limit while the wave runs and is reset only at its end, so the stat
    // is the pause between waves, not the length of the cycle.
    if (timer < timeActiveImpulseWave) return;

    age_ += Time::RealDelta();
    // Rises and falls in a straight line: at full size 3 the radius is 1.5 after 0.25 s, 3 after
    // 0.5 s and 0 after 1 s.
    SetRadius(sizeImpulseInGame * Clamp01(1 - std::abs(age_ - duration) / duration));
    if (age_ >= 2 * duration) timer = age_ = 0;
}

void TowerImpluseWave::ImpulseWaveDeffense(Collider& other) {
    EnemyCtrl* enemy = EnemyCtrl::Of(other);
    if (!enemy || enemy->takeDamage.isBoss()) return;
    const Vec2 away = Normalized(enemy->node.position - node.WorldPosition());
    // Uses game time, so enemies are pushed at 5 units per game second although the wave itself
    // keeps real time.
    enemy->node.position += away * (pushImpulseWaveSpeed * Time::Delta());
}

void TowerImpluseWave::SetRadius(float radius) {
    circleCollider.radius = radius;
    // At radius 0 the collider is switched off altogether, so nothing is touched between waves.
    circleCollider.SetOn(radius > 0);
    fxImpulseWave.SetScale(radius);
    fxImpulseWave.SetActive(radius >= kSmallestShown);
}

}  // namespace redoubt
