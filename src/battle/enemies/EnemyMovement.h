#pragma once

#include "battle/components/Object_Move.h"
#include "battle/enemies/EnemyTakeEffect.h"

namespace redoubt {

/// An enemy's part in the crowd's walk: its pace, and facing the tower wherever it has been pushed.
class EnemyMovement : public Object_Move {
public:
    /// Its speed after slows and stuns.
    float Pace() const;
    void StepTo(Vec2 position, Vec2 tower, float towerRange);
    /// From the enemy to the tower.
    Vec2 CalculatorDirection() const;

    /// Set by a ranged enemy that has opened fire. It holds until the enemy is out of the tower's range
    /// again.
    bool isNoMove = false;

private:
    void OnEnable() override;

    const EnemyTakeEffect& _takeEffect = Sibling<EnemyTakeEffect>();
};

}  // namespace redoubt
