/*
 * Carries lightning from enemy to enemy with pooled links. StartAt marks an enemy and puts a link
 * at its place; that link looks around until FindNewcomer yields an unmarked enemy, and Strike
 * calls StartAt again there. The chain thus grows link by link until one finds nobody and expires.
 */
#include "battle/weapons/strikes/ChangeLighting.h"

#include <algorithm>

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

/// How long a link waits for an enemy, in real time.
constexpr float kLifetime = 1;
constexpr float kFirstLook = 0.01f, kLaterLooks = 0.2f;
/// With more links out than this, enough of them wait for newcomers already.
constexpr std::size_t kLinksInAStorm = 100;
constexpr float kBaseStunChance = 2.5f;

}  // namespace

REGISTER_COMPONENT(ChangeLighting);

ChangeLighting& ChangeLighting::StartAt(EnemyCtrl& enemy) {
    enemy.struck.Mark();
    return PoolCtrl::Take(PoolTag::THUNDER_LIGHT, enemy.node.position).Sibling<ChangeLighting>();
}

void ChangeLighting::OnEnable() {
    skyBolt_.SetActive(false);
    arc_.node.SetActive(false);
    seen_.clear();
    Run(data_.GetCurrentQuantity() > 0 ? Leap() : Expire());
}

Routine ChangeLighting::Leap() {
    // This wait lets the caller of StartAt show the sky bolt before it is tested below, and keeps
    // a chain from running through a crowd within one call.
    co_await Seconds(kFirstLook);
    EnemyCtrl* enemy = FindNewcomer();
    if (!enemy) {
        const bool isStorm = PoolCtrl::instance()->CountInUse(PoolTag::THUNDER_LIGHT) > kLinksInAStorm;
        if (isStorm && !skyBolt_.IsActive()) co_return pool_.ReturnPool();
        Run(Expire());
    }
    // With game time at the pace of real time, looks come at about 0.01, 0.21, 0.41, 0.61 and 0.81
    // seconds before Expire takes the link back.
    while (!enemy) {
        co_await Seconds(kLaterLooks);
        enemy = FindNewcomer();
    }
    Strike(*enemy);
    co_await Seconds(afterglow_);
    pool_.ReturnPool();
}

Routine ChangeLighting::Expire() {
    co_await RealSeconds(kLifetime);
    pool_.ReturnPool();
}

EnemyCtrl* ChangeLighting::FindNewcomer() {
    const std::vector<Collider*> near = Physics::OverlapCircle(node.position, reach_, layerMask);
    for (Collider* collider : near) {
        if (std::ranges::binary_search(seen_, collider->Life())) continue;
        EnemyCtrl* enemy = EnemyCtrl::Of(*collider);
        if (enemy && !enemy->struck.IsMarked()) return enemy;
    }
    // Marked enemies are recorded too, so they are passed over until a look finds them out of
    // reach.
    seen_.resize(near.size());
    std::ranges::transform(near, seen_.begin(), &Collider::Life);
    return nullptr;
}

void ChangeLighting::Strike(EnemyCtrl& enemy) {
    ShowLeap(enemy.node.position);
    // The next link needs the enemy's position, so it is taken before the damage, which may finish
    // the enemy.
    StartAt(enemy);
    StockStun(enemy);
    const float damage = Stats::Workshop(UpgraderID::attack_damage) * data_.GetCurrentDmg();
    enemy.takeDamage.TakeDamage({damage, DamageType::NORMAL, node});
}

void ChangeLighting::StockStun(EnemyCtrl& enemy) {
    if (Stats::Lab(IdSubjectType::THUNDER_STUN) <= 0) return;
    if (!Extensions::Chance(Stats::Lab(IdSubjectType::THUNDER_STUN_CHANCE) + kBaseStunChance)) return;
    timeStun *= Stats::Lab(IdSubjectType::THUNDER_STUN_MULTIPLIER) / 100;
    enemy.effects.Stun(timeStun);
}

void ChangeLighting::ShowLeap(Vec2 end) {
    arc_.Connect(node.position, end);
    arc_.node.SetActive(true);
    for (const float along : {0.0f, 0.5f, 1.0f}) fx.Emit(sparks_, Lerp(node.position, end, along));
}

}  // namespace redoubt
