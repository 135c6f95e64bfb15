/*
 * Shows the lightning mark for kMarkTime seconds; the node's active state is itself the record of
 * being marked.
 */
#include "battle/enemies/EnemyStruck.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float kMarkTime = 0.4f;

}  // namespace

REGISTER_COMPONENT(EnemyStruck);

void EnemyStruck::Mark() {
    // Otherwise the earlier routine would hide the mark before the new one's time is up.
    wearingOff_.Stop();
    wearingOff_ = Run(WearOff());
}

Routine EnemyStruck::WearOff() {
    beenStruck.SetActive(true);
    co_await Seconds(kMarkTime);
    beenStruck.SetActive(false);
}

}  // namespace redoubt
