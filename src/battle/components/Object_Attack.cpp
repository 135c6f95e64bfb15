#include "battle/components/Object_Attack.h"

#include "framework/time/Yielders.h"

namespace redoubt {

Routine Object_Attack::AttackLoop() {
    // Whoever spawned the object has yet to write its stats.
    co_await EndOfFrame();
    for (;;) {
        co_await Until([this] { return canAttack(); });
        Attack();
        co_await Yielders::Get(1 / attackSpeed());
    }
}

}  // namespace redoubt
