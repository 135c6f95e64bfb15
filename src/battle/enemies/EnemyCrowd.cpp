#include "battle/enemies/EnemyCrowd.h"

#include "battle/enemies/EnemyCtrl.h"
#include "battle/enemies/EnemyMoveJob.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/jobs/Job.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "rules/GameManager.h"

namespace redoubt {

REGISTER_COMPONENT(EnemyCrowd);

void EnemyCrowd::OnUpdate() {
    const TowerCtrl& tower = *TowerCtrl::instance();
    if (Time::Delta() == 0 || Gm().State() == GameState::EndGame || !tower.towerData.isAlive()) return;

    positions_.clear();
    speeds_.clear();
    for (const EnemyCtrl* enemy : enemies_) {
        positions_.push_back(enemy->node.position);
        speeds_.push_back(enemy->movement.Pace());
    }
    const Vec2 centre = tower.Position();
    RunJob(EnemyMoveJob{positions_, speeds_, centre, Time::Delta()}, enemies_.size());

    const float towerRange = tower.towerData.attackRange();
    for (std::size_t i = 0; i < enemies_.size(); ++i)
        enemies_[i]->movement.StepTo(positions_[i], centre, towerRange);
}

}  // namespace redoubt
