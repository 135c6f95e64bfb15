#include "battle/tower/TowerLifeSteal.h"

#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(TowerLifeSteal);

void TowerLifeSteal::StealLife(float totalDamage) {
    const float stolen = Stats::Workshop(UpgraderID::life_steal) * totalDamage / 100;
    // A bullet that lands after the tower's fall must not make it look alive to the revive.
    if (stolen > 0 && data.isAlive()) data.Heal(stolen);
}

}  // namespace redoubt
