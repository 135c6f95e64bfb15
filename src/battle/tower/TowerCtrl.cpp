/*
 * Binds the references whose types the header only declares, here where their full definitions are
 * included, so that users of the instance reach the tower's parts without a lookup of their own.
 */
#include "battle/tower/TowerCtrl.h"

#include "battle/tower/TowerAttack.h"
#include "battle/tower/TowerRevival.h"
#include "battle/tower/TowerTakeDamage.h"
#include "battle/weapons/TowerUltimateWeapon.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Collider.h"

namespace redoubt {

REGISTER_COMPONENT(TowerCtrl);

TowerCtrl::TowerCtrl()
    : towerAttack(Sibling<TowerAttack>()),
      towerTakeDamage(Sibling<TowerTakeDamage>()),
      towerRevival(Sibling<TowerRevival>()),
      towerUltimateWeapon(Find<TowerUltimateWeapon>("TowerUltimateWeapon")),
      col(Sibling<CircleCollider>()) {}

}  // namespace redoubt
