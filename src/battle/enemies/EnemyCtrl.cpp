#include "battle/enemies/EnemyCtrl.h"

#include "battle/enemies/EnemyCrowd.h"
#include "battle/enemies/EnemyUpperCtrl.h"
#include "battle/flow/Tags.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(EnemyCtrl);

EnemyCtrl* EnemyCtrl::Of(Collider& collider) {
    if (!collider.IsLive() || !collider.HasTag(Tags::kEnemies)) return nullptr;
    // Areas ask this of every enemy in every step, so it spares the search: a layout adds its class last.
    return dynamic_cast<EnemyCtrl*>(collider.node.Components().back().get());
}

TypeMonster EnemyCtrl::Kind() const {
    const EnemyUpperCtrl* power = node.Get<EnemyUpperCtrl>();
    return power ? power->typeMonster : data.typeMonster;
}

void EnemyCtrl::OnEnable() {
    EnemyCrowd::instance()->Join(*this);
}

void EnemyCtrl::OnDisable() {
    EnemyCrowd::instance()->Leave(*this);
}

}  // namespace redoubt
