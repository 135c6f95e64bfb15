/*
 * Keeps the list of living enemies and moves them together. Each update gathers those still on
 * their way into parallel lists, runs one job over them, and then hands every position to its
 * enemy's StepTo. Enemies join and leave through Join and Leave, which must keep both enemies_ and
 * walkers_ in step.
 */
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

void EnemyCrowd::Join(EnemyCtrl& enemy) {
    enemies_.push_back(&enemy);
    walkers_.push_back({&enemy.node, &enemy.movement});
}

void EnemyCrowd::Leave(EnemyCtrl& enemy) {
    // Erasing closes the gap without reordering, which keeps the oldest enemy first.
    std::erase(enemies_, &enemy);
    std::erase_if(walkers_, [&enemy](const Walker& walker) { return walker.node == &enemy.node; });
}

void EnemyCrowd::OnUpdate() {
    const TowerCtrl& tower = *TowerCtrl::instance();
    // Nobody walks while time stands still, after the game has ended or once the tower is dead.
    if (Time::Delta() == 0 || Gm().State() == GameState::EndGame || !tower.towerData.isAlive()) return;
    const Vec2 centre = tower.Position();

    // Clearing keeps the memory of the last step, so a steady crowd needs no new allocation.
    underWay_.clear();
    positions_.clear();
    speeds_.clear();
    for (const Walker& walker : walkers_) {
        // Those that have arrived get no entry, so an index here is not an index into walkers_.
        if (EnemyMoveJob::HasArrived(walker.node->position, centre)) continue;
        underWay_.push_back(walker.movement);
        positions_.push_back(walker.node->position);
        speeds_.push_back(walker.movement->Pace());
    }
    RunJob(EnemyMoveJob{positions_, speeds_, centre, Time::Delta()}, underWay_.size());

    const float towerRange = tower.towerData.attackRange();
    // Entry i of underWay_, positions_ and speeds_ belongs to the same enemy, so the three must be
    // filled together.
    for (std::size_t i = 0; i < underWay_.size(); ++i)
        underWay_[i]->StepTo(positions_[i], centre, towerRange);
}

}  // namespace redoubt
