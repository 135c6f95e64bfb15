/*
 * Attack() fires at the nearest enemy and may then roll for extra shots at others in range. Fire()
 * settles the direction, and SetUpBullet() takes a bullet from the pool and gives it damage and
 * effects rolled for that bullet alone. Only shots at the main target raise OnFire, and only the
 * first of them can bounce or bring a delayed second one. Manual aim replaces the direction, but
 * an enemy must still be in range before the gun fires.
 */
#include "battle/tower/TowerAttack.h"

#include <algorithm>

#include "battle/bullets/BulletCollided.h"
#include "battle/components/Object_Move.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/FindNearestTargetJob.h"
#include "battle/tower/TouchHandCtrl.h"
#include "battle/tower/TowerFXParticles.h"
#include "engine/jobs/Job.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "framework/helpers/Extensions.h"
#include "rules/GameManager.h"

namespace redoubt {
namespace {

constexpr float kMuzzleDistance = 0.5f;
constexpr float kDoubleShotDelay = 0.1f;

// A failed slow or stun roll is carried as 0, while slowTime is filled in either way.
// SetUpBullet() adds multiPower and isBounce afterwards.
BulletEffects RollEffects() {
    using enum UpgraderID;
    return {
        .slowPower = Stats::Roll(slow_chance) ? Stats::Workshop(slow_power) : 0,
        .slowTime = Stats::Workshop(slow_time),
        .areaDmg = Stats::Workshop(range_damage_bonus),
        .timeStun = Stats::Roll(stun_chance) ? Stats::Workshop(stun_time) : 0,
        .isKnockBack = Stats::Roll(knockback_chance),
        .isDeadHit =
            Extensions::Chance(Stats::Relic(BonusTypeRelic::Coins, Stats::Workshop(dead_hit_chance))),
    };
}

}  // namespace

REGISTER_COMPONENT(TowerAttack);

TowerAttack::TowerAttack() : towerFXParticles(Sibling<TowerFXParticles>()) {}

float TowerAttack::attackSpeed() const {
    return Stats::CardFactor(CardID::EPIC_ATK_SPD) * Stats::Workshop(UpgraderID::attack_speed);
}

Damager TowerAttack::damager() const {
    // Card and stack are percentages that are summed before they multiply the workshop's damage: a
    // card of 20 and a stack of 5 on 40 damage give 1.25 * 40 = 50.
    const float base = ((Stats::Card(CardID::COMMON_DAMAGE) + stack_dmg) / 100 + 1) *
                       Stats::Workshop(UpgraderID::attack_damage);
    const float criticalChance =
        Stats::Workshop(UpgraderID::critical_shot_chance) + Stats::Card(CardID::DIVINE_CRITICAL_CHANCE);
    if (!Extensions::Chance(criticalChance)) {
        return {Stats::Relic(BonusTypeRelic::TowerDamage, base), DamageType::NORMAL, node};
    }
    // In percent, so a base of 50 with a critical power of 150 makes a hit of 75.
    const float criticalPower =
        Stats::Relic(BonusTypeRelic::CritFactor, Stats::Workshop(UpgraderID::critical_shot_damage) *
                                                     Stats::CardFactor(CardID::EPIC_CRITICAL_DAMAGE));
    return {base * criticalPower / 100, DamageType::CRIT, node};
}

Collider* TowerAttack::FindNearestTarget() {
    const std::vector<Collider*> inRange = FindAllTarget();
    if (inRange.empty()) return nullptr;

    enemyPositions.clear();
    for (const Collider* enemy : inRange) enemyPositions.push_back(enemy->node.WorldPosition());
    // The job writes through a span, which cannot grow, so the room must be there first. Entry i
    // belongs to inRange[i], which lets the index of the smallest distance pick the enemy.
    distances.resize(inRange.size());
    RunJob(FindNearestTargetJob{enemyPositions, node.WorldPosition(), distances}, inRange.size());
    return inRange[std::ranges::min_element(distances) - distances.begin()];
}

std::vector<Collider*> TowerAttack::FindAllTarget(const Collider* excluded) const {
    std::vector<Collider*> inRange =
        Physics::OverlapCircle(node.WorldPosition(), objData.attackRange(), enemiesLayer);
    std::erase(inRange, excluded);
    return inRange;
}

void TowerAttack::Attack() {
    if (Gm().State() == GameState::EndGame) return;
    const Collider* target = FindNearestTarget();
    if (!target) return;

    // Grows by 1 an attack up to the card's value: with a card of 10 it stops at 10 after ten
    // attacks. It is raised before Fire(), so this shot already gains from it.
    if (Stats::Card(CardID::DIVINE_STACK_DMG) > stack_dmg) ++stack_dmg;
    Fire(*target, false);

    if (!Stats::Roll(UpgraderID::multi_shot_chance)) return;
    const std::vector<Collider*> others = FindAllTarget(target);
    const float numberOfTarget = Stats::Workshop(UpgraderID::multi_shot_target_number);
    // Whichever runs out first ends the volley: a target number of 3 with two other enemies in
    // range gives two extra shots.
    for (std::size_t i = 0; i < others.size() && i < numberOfTarget; ++i) Fire(*others[i], true);
}

void TowerAttack::Fire(const Collider& target, bool isMultiTarget) {
    const Vec2 direction = AimAt(target);
    towerFXParticles.PlayFxAttack();
    if (isMultiTarget) return SetUpBullet(direction, BulletEffects::kFullPower, false);

    OnFire(direction);
    SetUpBullet(direction, BulletEffects::kFullPower, Stats::Roll(UpgraderID::bounce_shot_chance));
    // The second shot is aimed anew when its delay is over, so it allows for the target's movement
    // in between.
    if (Stats::Roll(UpgraderID::double_shot_chance)) Run(DoubleShot(&target));
}

Routine TowerAttack::DoubleShot(const Collider* target) {
    co_await Seconds(kDoubleShotDelay);
    // A target that has died meanwhile still lies where it fell.
    const Vec2 direction = AimAt(*target);
    OnFire(direction);
    SetUpBullet(direction, Stats::Workshop(UpgraderID::double_shot_damage_percent), false);
}

Vec2 TowerAttack::AimAt(const Collider& target) const {
    const TouchHandCtrl& hand = *TouchHandCtrl::instance();
    return hand.isTouchAttack ? hand.shootDirection
                              : Normalized(target.node.WorldPosition() - node.WorldPosition());
}

void TowerAttack::SetUpBullet(Vec2 direction, float multiPower, bool isBounce) {
    const Vec2 muzzle = node.WorldPosition() + direction * kMuzzleDistance;
    BulletEffects effects = RollEffects();
    effects.multiPower = multiPower;
    effects.isBounce = isBounce;

    Node& bullet = PoolCtrl::Take(PoolTag::BULLET0, muzzle).node;
    // It leaves from the muzzle but hits what stands between it and the tower's centre too, whatever put an
    // enemy there (a nexus's pull, a Ripple's split) and however small: that one never walks again, and as
    // the nearest it would be aimed at by every shot.
    bullet.As<Collider>().SweepFrom(node.WorldPosition());
    // The damage is rolled here for each bullet, so of the two bullets in a double shot one may be
    // critical and the other not.
    bullet.As<BulletCollided>().SetUp(damager(), effects);
    bullet.As<Object_Move>().SetDirectionMove(direction);
    PoolCtrl::instance()->Get(PoolTag::BULLET_HIT, muzzle, AngleOf(direction));
}

}  // namespace redoubt
