/*
 * Keeps the lob's tween so that disabling the bomb in mid-air ends its flight.
 */
#include "battle/modules/BombFly.h"

#include "battle/components/Flight.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(BombFly);

void BombFly::Fly(Vec2 target) {
    flight_ = Flight::Lob(node, target);
}

}  // namespace redoubt
