#pragma once

#include <map>
#include <set>
#include <string_view>

#include "battle/enemies/TypeMonster.h"
#include "battle/pool/PoolTag.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

class Table;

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

/// One battle's stat records. They end with it, so each battle starts from the checked reading of
/// "data/battle/enemies.json".
class EnemyRecords : public Singleton<EnemyRecords> {
public:
    static constexpr std::string_view kTable = "data/battle/enemies.json";

    /// The records of each template; each must have a row in the pool's table.
    static std::map<PoolTag, SO_EnemyData> Read(const Table& table);
    /// The templates that the enemies' table has records of.
    static std::set<PoolTag> Templates();

    EnemyRecords();

    SO_EnemyData& Of(PoolTag enemy);

private:
    std::map<PoolTag, SO_EnemyData> records_;
};

}  // namespace redoubt
