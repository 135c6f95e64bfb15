#pragma once

#include "battle/components/Object_Attack.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyMovement.h"
#include "battle/tower/TowerCtrl.h"

namespace redoubt {

/// An enemy's attack on the tower: blows from next to it, or bullets from the edge of its range.
class EnemyAttack : public Object_Attack {
public:
    float attackSpeed() const override { return enemyData.DataInformation().attackSpeed; }
    Damager damager() const override { return {enemyData.damage(), DamageType::NORMAL, node}; }

    /// At each blow or shot.
    Signal<> OnAttack;

private:
    bool canAttack() const override;
    void Attack() override;
    void AttackMelee();
    void AttackRanged();

    EnemyAttackType enemyAttackType() const { return enemyData.DataInformation().enemyAttackType; }

    TowerCtrl& _tower = Instances<TowerCtrl>::Required();
    const EnemyData& enemyData = Sibling<EnemyData>();
    EnemyMovement& _object_Move = Sibling<EnemyMovement>();
};

}  // namespace redoubt
