#pragma once

#include <vector>

#include "framework/actors/Singleton.h"

namespace redoubt {

class EnemyCtrl;

/// The enemies that are alive, oldest first. It walks them all in one job a step.
class EnemyCrowd : public Singleton<EnemyCrowd> {
public:
    const std::vector<EnemyCtrl*>& Enemies() const { return enemies_; }

    void Join(EnemyCtrl& enemy) { enemies_.push_back(&enemy); }
    void Leave(EnemyCtrl& enemy) { std::erase(enemies_, &enemy); }

private:
    void OnUpdate() override;

    std::vector<EnemyCtrl*> enemies_;
    std::vector<Vec2> positions_;
    std::vector<float> speeds_;
};

}  // namespace redoubt
