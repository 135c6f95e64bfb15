/*
 * Supplies the test and the blow that the base class's attack loop asks for. A melee enemy hits
 * the tower directly, while a ranged one halts and sends a pooled bullet that carries the damage.
 * Both fire OnAttack just before the hit or the shot.
 */
#include "battle/enemies/EnemyAttack.h"

#include "battle/bullets/BulletCollidedEnemy.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerTakeDamage.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float spacingFactorTower = 0.6f;
constexpr float kMuzzleDistance = 0.5f;

}  // namespace

REGISTER_COMPONENT(EnemyAttack);

bool EnemyAttack::canAttack() const {
    if (!enemyData.isAlive() || !_tower.towerData.isAlive()) return false;
    // A ranged enemy may attack from the edge of the tower's range, whatever its own attackRange
    // is. A melee one with a range of 0.4 reaches 0.4 + 0.6 = 1 unit.
    const float reach = enemyAttackType() == EnemyAttackType::Ranged
                            ? _tower.towerData.attackRange()
                            : enemyData.attackRange() + spacingFactorTower;
    return glm::length(_object_Move.CalculatorDirection()) <= reach;
}

void EnemyAttack::Attack() {
    if (enemyAttackType() == EnemyAttackType::Melee) AttackMelee();
    if (enemyAttackType() == EnemyAttackType::Ranged) AttackRanged();
}

void EnemyAttack::AttackMelee() {
    OnAttack();
    _tower.towerTakeDamage.TakeDamage(damager());
}

void EnemyAttack::AttackRanged() {
    _object_Move.isNoMove = true;
    // The record's attack type and the kind it was spawned as can differ. An enemy that attacks as
    // Ranged but is of another kind stops here without a shot.
    if (enemyData.typeMonster != TypeMonster::Ranged) return;

    OnAttack();
    const Vec2 direction = Normalized(_object_Move.CalculatorDirection());
    // The bullet starts half a unit from the enemy's centre, on the side that it flies to.
    Node& bullet = PoolCtrl::Take(PoolTag::BULLET_ENEMY0, node.position + direction * kMuzzleDistance).node;
    bullet.As<BulletCollidedEnemy>().SetUp(damager());
    bullet.As<Object_Move>().SetDirectionMove(direction);
}

}  // namespace redoubt
