/*
 * Carries an enemy from its last hit back to the pool. Destroy switches the node off, runs the
 * boss's or the ordinary death, then counts, pays, announces the kill and leaves the remains. A
 * corpse explosion damages the neighbours from inside this sequence, so one death can set off
 * others before it has finished. The inactive node is what stops such a chain from returning to an
 * enemy that is already dying.
 */
#include "battle/enemies/EnemyDestroy.h"

#include "battle/effects/Tinted.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/enemies/EnemyUpperCtrl.h"
#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioManager.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr int kDeathSounds = 7;
/// Beyond this many, a crowd's stains only cover each other, at a cost in drawing.
constexpr std::size_t kMostStains = 40;

}  // namespace

REGISTER_COMPONENT(EnemyDestroy);

void EnemyDestroy::Destroy(const Damager* killer) {
    // An enemy whose death has begun is inactive, so a second call does not pay or count it twice.
    if (!node.IsActive()) return;
    // Out of the battle now, but back in the pool only at the end: the deaths that this one sets off must
    // neither find it nor borrow it.
    node.SetActive(false);

    // Asked before the death runs, because TrySplit is called in the course of it.
    const bool splits = enemyUpperCtrl && enemyUpperCtrl->IsTrySplit();
    // Goes by the kind it was spawned as, so a power does not change which death is run.
    enemyData.typeMonster == TypeMonster::Boss ? DieAsBoss() : DieAsEnemy(killer);
    GameDatas::countEnemyDestroy.Add(1);
    // An enemy that splits does not pay this reward. The shockwave gold in DieAsEnemy is separate
    // and does not depend on splitting.
    if (!splits) reward_.Pay();
    EventDispatcher::PostEvent(EventID::OnEnemyKilled, node.position);
    LeaveRemains();
    objPool.ReturnPool();
}

void EnemyDestroy::OnCreate() {
    // Stays null for an enemy without a power, so each use has to check it.
    enemyUpperCtrl = node.Get<EnemyUpperCtrl>();
}

void EnemyDestroy::DieAsEnemy(const Damager* killer) {
    if (killer && killer->isShockwave) reward_.PayShockwaveGold();
    if (enemyUpperCtrl) enemyUpperCtrl->TrySplit();
    GameDatas::AdvanceBeginnerQuest(BeginnerQuestID::KILL_100_CREEP);
    AudioManager::PlaySoundStatic("enemies_die_small_" +
                                  std::to_string(Random::Looks().Range(1, kDeathSounds + 1)));
    // Comes before CountKill, so neighbours killed by the blast are counted ahead of this enemy.
    if (Stats::Roll(UpgraderID::corpse_explosion_percent)) ExplodeCorpse();
    CountKill();
}

void EnemyDestroy::DieAsBoss() {
    if (Stats::Lab(IdSubjectType::LIFEBOX_AFTER_BOSS) > 0)
        EventDispatcher::PostEvent(EventID::OnLifeBoxAfterBoss, 0);
    GameDatas::AdvanceBeginnerQuest(BeginnerQuestID::KILL_3_BOSS);
    GameDatas::AddDataProfile(IDInfo::NumberofBossesDefeated, 1);
    QuestEventManager::BossKilled(1);
    AudioManager::PlaySoundStatic("explosive_2");
    EventChallengeListenerManager::KillBossesOutOfRange(1);
    EventChallengeListenerManager::BossKilled(1);
    PoolCtrl::Take(PoolTag::NOVA_FIRE, node.position);
}

void EnemyDestroy::ExplodeCorpse() {
    const float radius = Stats::Workshop(UpgraderID::corpse_explosion_range) +
                         Stats::CardFactor(CardID::DIVINE_CORPSE_EXPLODE_RANGE);
    // The upgrade is a percentage of the attack damage: 50 with an attack of 80 gives 40.
    const float damage = Stats::Workshop(UpgraderID::corpse_explosion_damage_percent) *
                         Stats::Workshop(UpgraderID::attack_damage) / 100;
    // The effect's scale is half the radius, so a blast that reaches 3 units is drawn at 1.5.
    PoolCtrl::Take(PoolTag::EXPLOSIVE3, node.position).node.SetScale(radius / 2);
    for (Collider* near : Physics::OverlapCircle(node.position, radius, layerEnemies)) {
        // Looked up anew for each collider, since an earlier hit in this loop may have set off a
        // chain that killed this one. Of gives null for the dead, and so for the exploding enemy
        // too.
        if (EnemyCtrl* enemy = EnemyCtrl::Of(*near)) enemy->takeDamage.TakeDamage({damage});
    }
}

// Reports the kill to both the challenges and the quests. Kinds that are not listed add to
// neither, though Destroy still counts them in the total.
void EnemyDestroy::CountKill() const {
    switch (enemyData.typeMonster) {
        case TypeMonster::Normal:
            EventChallengeListenerManager::NormalEnemiesKilled(1);
            return QuestEventManager::NormalEnemiesKilled(1);
        case TypeMonster::Fast:
            EventChallengeListenerManager::FastEnemiesKilled(1);
            return QuestEventManager::FastEnemiesKilled(1);
        case TypeMonster::Tank:
            EventChallengeListenerManager::TankEnemiesKilled(1);
            return QuestEventManager::TankEnemiesKilled(1);
        case TypeMonster::Ranged:
            EventChallengeListenerManager::KillRangeEnemies(1);
            return QuestEventManager::ShotEnemiesKilled(1);
        default: return;
    }
}

void EnemyDestroy::LeaveRemains() const {
    for (const PoolTag effect : {typeFx, PoolTag::BLOOD_ENEMY}) {
        // Only the stains are capped. The effect of the enemy's own type is taken however full the
        // field is.
        if (effect == PoolTag::BLOOD_ENEMY && !PoolCtrl::HasRoom(effect, kMostStains)) continue;
        // An effect without a Tinted part keeps its own colours.
        if (auto* tinted = PoolCtrl::Take(effect, node.position).node.Get<Tinted>()) tinted->Paint(tint_);
    }
}

}  // namespace redoubt
