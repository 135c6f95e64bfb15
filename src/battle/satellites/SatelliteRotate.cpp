/*
 * Each frame picks one of three motions: a dive at a nearby boss, the opening fly-out tween, or
 * the orbit routine. They all write the same node position, so the dive stops the other two, and
 * an orbit starts only when neither the tween nor an earlier orbit is running. After a dive, the
 * first frame without a boss starts a fresh orbit from wherever the satellite is.
 */
#include "battle/satellites/SatelliteRotate.h"

#include "battle/components/Flight.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr float kInnerRadius = 0.5f;
/// The orbit swings out to this far beyond the tower's range.
constexpr float kOuterMargin = 0.4f;
// In degrees a second.
constexpr float kSlowestTurn = 80, kFastestTurn = 100;

constexpr float kDiveReach = 2;
constexpr float kDiveTime = 0.3f;

}  // namespace

REGISTER_COMPONENT(SatelliteRotate);

void SatelliteRotate::OnUpdate() {
    const Collider* boss = GameDatas::IsCardEquiped(CardID::RARE_SATELLI_SMART) ? FindNearestBoss() : nullptr;
    if (boss) {
        MoveTarget(boss->node);
    } else if (!flyOut_.IsPlaying() && !rotateRoutine.IsRunning()) {
        rotateRoutine = Run(Rotate());
    }
}

void SatelliteRotate::Move() {
    rotateRoutine.Stop();
    flyOut_ = Flight::FlyOut(node, EasingType::Linear);
}

Routine SatelliteRotate::Rotate() {
    const TowerCtrl& center = *TowerCtrl::instance();
    const Vec2 start = node.position;
    float time = 0, angle = 0;
    for (;;) {
        time += Time::Delta();
        angle = std::fmod(angle + Random::Range(kSlowestTurn, kFastestTurn) * Time::Delta(), 360.0f);
        // Moves the sine from -1..1 to 0..1: with a tower range of 3 the radius swings between 0.5
        // and 3.4, once in about 3.14 seconds.
        const float swing = 0.5f * std::sin(2 * time) + 0.5f;
        const float radius = Lerp(kInnerRadius, center.towerData.attackRange() + kOuterMargin, swing);

        // Once time reaches joinSeconds_ the share stays at 1, and the start point no longer
        // counts.
        node.position =
            Lerp(start, center.Position() + Direction(angle) * radius, Clamp01(time / joinSeconds_));
        node.rotation = AngleOf(node.position - center.Position());
        co_await NextFrame();
    }
}

const Collider* SatelliteRotate::FindNearestBoss() const {
    const auto distanceTo = [this](const Collider* boss) {
        return LengthSquared(boss->node.position - node.position);
    };
    const Collider* nearest = nullptr;
    for (Collider* near : Physics::OverlapCircle(node.position, kDiveReach, enemiesLayer)) {
        const EnemyCtrl* enemy = EnemyCtrl::Of(*near);
        if (!enemy || !enemy->takeDamage.isBoss()) continue;
        if (!nearest || distanceTo(near) < distanceTo(nearest)) nearest = near;
    }
    return nearest;
}

void SatelliteRotate::MoveTarget(const Node& target) {
    flyOut_.Kill();
    rotateRoutine.Stop();
    node.rotation = AngleOf(target.position - node.position);
    // This covers a share of the way that is left, not a fixed step: a frame of 0.03 seconds
    // closes a tenth of it.
    node.position = Lerp(node.position, target.position, Time::Delta() / kDiveTime);
}

}  // namespace redoubt
