/*
 * Rescales the range marker when the attack range is upgraded and ignores upgrades of other stats.
 */
#include "battle/tower/TowerRange.h"

#include "battle/tower/TowerData.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "state/ids/UpgraderID.h"

namespace redoubt {

REGISTER_COMPONENT(TowerRange);

void TowerRange::OnStart() {
    EventDispatcher::AddEvent(EventID::UpgraderTowerInGame, this, &TowerRange::OnAtkRangeChange);
    // Calls the handler as if the range had just been upgraded, so the scale is right before the
    // first event.
    OnAtkRangeChange(UpgraderID::attack_range);
}

void TowerRange::OnAtkRangeChange(const EventPayload& stat) {
    if (stat.As<UpgraderID>() == UpgraderID::attack_range)
        node.SetScale(node.GetInParents<TowerData>()->attackRange());
}

}  // namespace redoubt
