/*
 * Registers the base class itself as a component, so that a template can use it without a derived
 * power.
 */
#include "battle/enemies/EnemyUpperCtrl.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(EnemyUpperCtrl);

}  // namespace redoubt
