#pragma once

#include <map>

#include "battle/enemies/TypeMonster.h"
#include "battle/pool/PoolTag.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

NAMED_ENUM(EnemyAttackType, Melee, Ranged, Hybrid);

/// The stats that all copies of one enemy template share: a spawner's write changes the living ones too.
struct SO_EnemyData {
    TypeMonster typeMonster{};
    EnemyAttackType enemyAttackType{};
    float maxHP = 0;
    float damage = 0;
    float attackRange = 0;
    float attackSpeed = 0;
    float spdMove = 0;
};

/// One battle's stat records. They end with it, so each battle starts from "data/battle/enemies.json".
class EnemyRecords : public Singleton<EnemyRecords> {
public:
    EnemyRecords();

    SO_EnemyData& Of(PoolTag enemy);

private:
    std::map<PoolTag, SO_EnemyData> records_;
};

}  // namespace redoubt
