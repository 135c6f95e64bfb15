/*
 * Counts down in game time, so a pause also holds the effect's return.
 */
#include "battle/pool/FxPool.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {

REGISTER_COMPONENT(FxPool);

void FxPool::OnUpdate() {
    countTime -= Time::Delta();
    if (countTime <= 0) ReturnPool();
}

}  // namespace redoubt
