#pragma once

#include "battle/components/Object_Destroy.h"
#include "battle/enemies/KillReward.h"
#include "battle/pool/Object_Pool.h"

namespace redoubt {

class EnemyUpperCtrl;

/// An enemy's death, once in a life: what it sets off, counts and pays, and its return to the pool.
class EnemyDestroy : public Object_Destroy {
public:
    void Destroy(const Damager* killer) override;

    /// As it enters and leaves the golden sanctuary's light.
    void CastedLight(float bonus) { reward_.resourceBonus = bonus; }
    void OutLight() { reward_.resourceBonus = 0; }

private:
    void OnCreate() override;

    void DieAsEnemy(const Damager* killer);
    void DieAsBoss();
    void ExplodeCorpse();
    void CountKill() const;
    void LeaveRemains() const;

    Object_Pool& objPool = Sibling<Object_Pool>();
    const EnemyData& enemyData = Sibling<EnemyData>();
    KillReward& reward_ = Sibling<KillReward>();
    EnemyUpperCtrl* enemyUpperCtrl = nullptr;
    const PoolTag typeFx = Settings().Enum<PoolTag>("typeFx");
    const Color tint_ = Settings().Colour("tint");
    const LayerMask layerEnemies = LayerMask::Read(Settings(), "layerEnemies");
};

}  // namespace redoubt
