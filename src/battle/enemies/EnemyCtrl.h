#pragma once

#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyDestroy.h"
#include "battle/enemies/EnemyMovement.h"
#include "battle/enemies/EnemyStruck.h"
#include "battle/enemies/EnemyTakeDamage.h"
#include "battle/enemies/EnemyTakeEffect.h"

namespace redoubt {

/// One enemy: the way to each of its parts.
class EnemyCtrl : public Component {
public:
    /// The enemy whose body that is. Null for any other collider, and for an enemy that has died.
    static EnemyCtrl* Of(Collider& collider);

    /// What a player would call it: the kind of its power if it has one, else the kind it was spawned as.
    TypeMonster Kind() const;

    EnemyData& data = Sibling<EnemyData>();
    EnemyTakeDamage& takeDamage = Sibling<EnemyTakeDamage>();
    EnemyTakeEffect& effects = Sibling<EnemyTakeEffect>();
    EnemyStruck& struck = Sibling<EnemyStruck>();
    EnemyMovement& movement = Sibling<EnemyMovement>();
    EnemyDestroy& destroy = Sibling<EnemyDestroy>();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace redoubt
