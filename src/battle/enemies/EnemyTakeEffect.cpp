/*
 * Holds the timed effects on an enemy in two ways. Slows and stuns are stored as end times that
 * the getters compare with the clock, so they lapse without any work per frame. Knock-back and
 * poison are routines, and a new one stops the one before it. OnEnable clears the stored slows and
 * stun for the next life.
 */
#include "battle/enemies/EnemyTakeEffect.h"

#include <algorithm>

#include "battle/flow/Stats.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

constexpr float kKnockBackTime = 0.15f;
constexpr float kBaseKnockBackSpeed = 2;
constexpr float kPoisonTick = 0.25f;

}  // namespace

REGISTER_COMPONENT(EnemyTakeEffect);

void EnemyTakeEffect::Slow(float power, float seconds) {
    if (power <= 0) return;
    const double now = Time::Now(), until = now + seconds;
    // An area renews its slow in every step, so those that the new one outdoes are dropped.
    std::erase_if(list_slowPower, [&](const SlowInForce& slow) {
        // A new slow of 40 until second 6 drops one of 30 until second 5, but keeps one of 50
        // until second 4. The stronger one counts first, and the weaker takes over when it lapses.
        return slow.until <= now || (slow.power <= power && slow.until <= until);
    });
    list_slowPower.push_back({power, until});
    OnAffected();
}

void EnemyTakeEffect::Stun(float seconds) {
    // Even a stun of 0 seconds holds for the longest time step. Such a short one raises no signal.
    stunnedUntil_ = Time::Now() + std::max<double>(seconds, Time::kLongestStep);
    if (seconds > 0) OnAffected();
}

void EnemyTakeEffect::KnockBack() {
    c_KnockBack.Stop();
    c_KnockBack = Run(BeKnockedBack());
}

void EnemyTakeEffect::Poison(float seconds, const Damager& record) {
    c_Poison.Stop();
    c_Poison = Run(BePoisoned(seconds, record));
}

float EnemyTakeEffect::slowPower() const {
    float strongest = 0;
    for (const SlowInForce& slow : list_slowPower) {
        if (slow.until > Time::Now()) strongest = std::max(strongest, slow.power);
    }
    return strongest;
}

double EnemyTakeEffect::StunLeft() const {
    return stunnedUntil_ - Time::Now();
}

void EnemyTakeEffect::OnEnable() {
    list_slowPower.clear();
    stunnedUntil_ = -1;
}

Routine EnemyTakeEffect::BeKnockedBack() {
    // The direction is fixed at the start, so the push runs in a straight line.
    const Vec2 away = Normalized(node.position - TowerCtrl::instance()->Position());
    const float speed = Stats::Workshop(UpgraderID::knockback_force) + kBaseKnockBackSpeed;
    for (float left = kKnockBackTime; left > 0; left -= Time::Delta()) {
        co_await NextFrame();
        // The last step is cut to the time left, so the distance doesn't depend on the frame rate:
        // with a Workshop value of 0 it is 2 * 0.15 = 0.3 units.
        node.position += away * (speed * std::min(left, Time::Delta()));
    }
}

// The record is taken by value because the routine outlives the call that started it. Each hit
// comes after its wait, and a started tick counts in full: 1 second gives 4 hits, 0.6 seconds
// gives 3.
Routine EnemyTakeEffect::BePoisoned(float timePoison, Damager record) {
    for (; timePoison > 0; timePoison -= kPoisonTick) {
        co_await Seconds(kPoisonTick);
        _takedmg.TakeDamage(record);
    }
}

}  // namespace redoubt
