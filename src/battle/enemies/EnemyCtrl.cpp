#include "battle/enemies/EnemyCtrl.h"

#include "battle/enemies/EnemyCrowd.h"
#include "battle/enemies/EnemyUpperCtrl.h"
#include "battle/flow/Tags.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(EnemyCtrl);

EnemyCtrl* EnemyCtrl::Of(Collider& collider) {
    return collider.IsLive() && collider.HasTag(Tags::kEnemies) ? collider.node.Get<EnemyCtrl>() : nullptr;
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
