/*
 * Drives a bot through its endless cycle. Enabling it starts one routine that flies out and then
 * alternates between `Wander`, with the circle off, and a hover with it on. The subclass supplies
 * the times through `SetUp` and the effect through `Affect`, which a trigger reaches only for
 * enemies.
 */
#include "battle/bots/BaseAircaft.h"

#include <algorithm>

#include "battle/components/Flight.h"
#include "battle/enemies/EnemyCtrl.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr float updateTargetInterval = 1;
constexpr float kWanderMargin = 0.5f;

/// Only whole tens of the range stat count.
constexpr int kRangeStep = 10;
constexpr float kStepsPerUnit = 3.75f;
constexpr float minScale = 1, maxScale = 5.5f;

}  // namespace

void BaseAircaft::OnCreate() {
    cycle_ = SetUp();
    TargetPos = Flight::PointBeyondRange(kWanderMargin);

    const int ranged = Record().GetCurrentRange() / kRangeStep;
    // A range of 47 counts as 4 steps, and 4 / 3.75 gives a radius of about 1.07. A range of 30
    // gives 0.8, raised to 1, and one of 210 gives 5.6, cut to 5.5.
    circleCollider.radius = std::clamp(static_cast<float>(ranged) / kStepsPerUnit, minScale, maxScale);
    fx.SetScale(circleCollider.radius);
}

void BaseAircaft::OnTriggerEnter(Collider& other) {
    if (EnemyCtrl* enemy = EnemyCtrl::Of(other)) Affect(*enemy);
}

Routine BaseAircaft::MoveOutAndStartOrbit() {
    // A bot that was disabled in mid-hover still has its circle on.
    ActiveSkill(false);
    co_await Flight::FlyOut(node, EasingType::OutSine);
    co_await OrbitLoop();
}

Routine BaseAircaft::OrbitLoop() {
    for (;;) {
        co_await Wander();
        ActiveSkill(true);
        co_await Seconds(cycle_.duration);
        ActiveSkill(false);
    }
}

Routine BaseAircaft::Wander() {
    // A cooldown of 0 skips the loop, and the bot hovers again at once.
    for (float elapsed = 0; elapsed < cycle_.coolDown; elapsed += Time::Delta()) {
        // This timer is a field, so it carries over from one wander to the next and stands still
        // during a hover.
        updateTimer += Time::Delta();
        if (updateTimer >= updateTargetInterval) {
            TargetPos = Flight::PointBeyondRange(kWanderMargin);
            updateTimer = 0;
        }
        Flight::Steer(node, TargetPos, moveSpeed, rotateSpeed);
        co_await NextFrame();
    }
}

void BaseAircaft::ActiveSkill(bool on) {
    circleCollider.SetOn(on);
    fx.SetActive(on);
}

}  // namespace redoubt
