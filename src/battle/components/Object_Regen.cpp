/*
 * Waits until the tower is hurt, lets a second pass, heals once and starts over.
 */
#include "battle/components/Object_Regen.h"

#include "battle/flow/GamePlayManager.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(Object_Regen);

Routine Object_Regen::Regenerate() {
    for (;;) {
        co_await Until([this] { return objData.IsHurt(); });
        co_await Seconds(1);
        // Asked after the wait, so a second that ends while regeneration is off heals nothing.
        if (!GPm()->isNoRegenHPTower()) objData.Heal(objData.regen_speed());
    }
}

}  // namespace redoubt
