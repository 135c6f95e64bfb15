#pragma once

#include <vector>

#include "framework/actors/Singleton.h"

namespace redoubt {

class EnemyCtrl;
class EnemyMovement;

/// The enemies that are alive, oldest first. It walks them all in one job a step.
class EnemyCrowd : public Singleton<EnemyCrowd> {
public:
    const std::vector<EnemyCtrl*>& Enemies() const { return enemies_; }

    void Join(EnemyCtrl& enemy);
    void Leave(EnemyCtrl& enemy);

private:
    /// What a step needs of an enemy, at hand without a detour through its `EnemyCtrl`.
    struct Walker {
        const Node* node;
        EnemyMovement* movement;
    };

    void OnUpdate() override;

    std::vector<EnemyCtrl*> enemies_;
    std::vector<Walker> walkers_;
    // Of those that are under way in this step.
    std::vector<EnemyMovement*> underWay_;
    std::vector<Vec2> positions_;
    std::vector<float> speeds_;
};

}  // namespace redoubt
