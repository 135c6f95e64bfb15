/*
 * Keeps the shield as a ratio of its maximum, and loops through filling it, waiting for it to
 * break and waiting out the refill time.
 */
#include "battle/components/Object_Shield.h"

#include <algorithm>

#include "framework/time/Yielders.h"

namespace redoubt {

void Object_Shield::SetShieldHP(float hp) {
    const float maximum = shieldHPMax();
    // A maximum of 0 counts as no shield, and must not be divided by. 30 of 40 is stored as 0.75.
    ratioShieldHP = maximum > 0 ? std::min(hp, maximum) / maximum : 0;
    shieldGraphic.SetActive(IsUp());
}

Routine Object_Shield::Refill() {
    for (;;) {
        co_await Until([this] { return shieldHPMax() > 0; });
        SetShieldHP(shieldHPMax());
        co_await Until([this] { return !IsUp(); });
        ExplodeShield();
        co_await Yielders::Get(timeRefillShield());
    }
}

}  // namespace redoubt
