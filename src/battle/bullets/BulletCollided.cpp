/*
 * Arms a bullet and resolves its hits. `SetUp` stores the damage and effects; each trigger then
 * steals life, strikes or kills the enemy, splashes its neighbours, and finally bounces or ends
 * the bullet. `damager` is shared by these steps and changes along the way, so their order
 * matters.
 */
#include "battle/bullets/BulletCollided.h"

#include <algorithm>

#include "battle/effects/DamageText.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/tower/TowerLifeSteal.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "framework/language/LanguageManager.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"

namespace redoubt {
namespace {

// Counts the struck enemy too: of 12 colliders in the radius ten are kept, and nine are hurt if
// the struck one is among them.
constexpr std::size_t kMostSplashed = 10;

}  // namespace

REGISTER_COMPONENT(BulletCollided);

void BulletCollided::SetUp(const Damager& record, const BulletEffects& rolled) {
    lasting_.reset();
    effects_ = rolled;
    damager = record;
    // A record of 20 damage at a `multiPower` of 150 becomes 30. Listeners of `OnArmed` get the
    // scaled value.
    damager.damage *= rolled.multiPower / 100;
    OnArmed(damager);
}

void BulletCollided::SetUp(std::shared_ptr<Damager> lasting) {
    SetUp(*lasting);
    // Set after the other overload, which clears it.
    lasting_ = std::move(lasting);
}

bool BulletCollided::HasHit(const Collider& enemy) const {
    return std::ranges::count(cols2dCollided, enemy.Life()) > 0;
}

void BulletCollided::OnEnable() {
    // A pooled bullet flies many times, and hits left from an earlier flight would make it pass
    // through enemies.
    cols2dCollided.clear();
    countBounce = 0;
}

void BulletCollided::OnTriggerEnter(Collider& other) {
    EnemyCtrl* enemy = EnemyCtrl::Of(other);
    if (!enemy || HasHit(other)) return;
    cols2dCollided.push_back(other.Life());
    // Read before the strike, which may end the enemy, because the splash needs the place
    // afterwards.
    const Vec2 place = other.node.WorldPosition();
    if (lasting_) damager = *lasting_;

    // Life is stolen from the damage as it stands before the tomahawk's bonus and before the
    // receiver scales it.
    StealLife();
    TowerCtrl::instance()->weaponEffects.OnBulletHit(*enemy);
    // Comes before the strike, so that this hit already gets the bonus. The flag is set at the end
    // of an earlier tomahawk hit, so an enemy's first one isn't amplified.
    if (isTomahawk && enemy->takeDamage.IsFlagTomahawk()) AmplifyTomahawk();
    effects_.isDeadHit ? HeadShot(*enemy) : Strike(*enemy);
    Splash(place, other);

    if (effects_.isBounce && countBounce <= Stats::Workshop(UpgraderID::bounce_shot_target_number))
        return Bounce();
    if (objDestroy) objDestroy->Destroy(nullptr);
    // `HasHit` fails if the collider has begun another life since it was recorded above, so a new
    // enemy doesn't inherit the flag.
    if (isTomahawk && HasHit(other)) enemy->takeDamage.FlagTomahawk();
}

void BulletCollided::StealLife() const {
    if (!damager.objAttack) return;
    if (auto* thief = damager.objAttack->Get<TowerLifeSteal>()) thief->StealLife(damager.damage);
}

void BulletCollided::AmplifyTomahawk() {
    damager.damage += Stats::Lab(IdSubjectType::TOMAHAWK_AMPLIFY);
    // Written back before any receiver scales the copy, so that later hits with this record start
    // from the raised damage.
    if (lasting_) lasting_->damage = damager.damage;
    radiusOverlapCircle += Stats::Lab(IdSubjectType::TOMAHAWK_EXPLOTION_RADIUS);
    EventChallengeListenerManager::KillWithTomahawk(1);
}

void BulletCollided::HeadShot(EnemyCtrl& enemy) {
    QuestEventManager::CriticalHits(1);
    EventChallengeListenerManager::CriticalHits(1);
    DamageText::Show(LanguageManager::GetText("battle_head_shot"), node.WorldPosition(),
                     DamageText::Kind::critical);
    // Kills without `TakeDamage`, so the slow, stun and knock-back of `Strike` don't apply.
    enemy.destroy.Destroy(&damager);
}

void BulletCollided::Strike(EnemyCtrl& enemy) {
    enemy.takeDamage.TakeDamage(damager);
    enemy.effects.Slow(effects_.slowPower, effects_.slowTime);
    enemy.effects.Stun(effects_.timeStun);
    if (effects_.isKnockBack) enemy.effects.KnockBack();
}

void BulletCollided::Splash(Vec2 centre, const Collider& struck) {
    if (effects_.areaDmg <= 0) return;
    effects_.areaDmg = Stats::Relic(BonusTypeRelic::DamagePerMeter, effects_.areaDmg);
    // With an `areaDmg` of 50 after the relic, 20 damage and a workshop value of 80, this is 50 *
    // (20 * 80 / 100) / 100 = 8.
    damager.damage =
        effects_.areaDmg * (damager.damage * Stats::Workshop(UpgraderID::damage_range) / 100) / 100;

    std::vector<Collider*> near = Physics::OverlapCircle(centre, radiusOverlapCircle, enemiesLayer);
    // Without the minimum, a shorter list would be padded with null pointers, which the loop
    // dereferences.
    near.resize(std::min(near.size(), kMostSplashed));
    for (Collider* collider : near) {
        EnemyCtrl* enemy = EnemyCtrl::Of(*collider);
        if (enemy && collider != &struck) enemy->takeDamage.TakeDamage(damager);
    }
}

}  // namespace redoubt
