#pragma once

#include "battle/enemies/EnemyData.h"

namespace redoubt {

/// The power of a special enemy. A guardian needs no more than this base: its veil is a part of its template.
class EnemyUpperCtrl : public GameActor {
public:
    explicit EnemyUpperCtrl(TypeMonster kind = TypeMonster::Guarden) : typeMonster(kind) {}

    /// Whether its death leaves copies in place of a reward.
    virtual bool IsTrySplit() const { return false; }
    virtual void TrySplit() {}

    const TypeMonster typeMonster;

protected:
    /// At the start of each life.
    virtual void ActiveSkill() {}

    EnemyData& objData = Sibling<EnemyData>();

private:
    void OnEnable() override { ActiveSkill(); }
};

}  // namespace redoubt
