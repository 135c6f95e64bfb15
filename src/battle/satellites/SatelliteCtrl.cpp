/*
 * A routine started at each enable waits out a gap, then for a free place, and launches; the count
 * rises at launch and falls again through the OnCallSatellite event.
 */
#include "battle/satellites/SatelliteCtrl.h"

#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {
namespace {

constexpr float kLaunchGap = 0.75f;

}  // namespace

REGISTER_COMPONENT(SatelliteCtrl);

void SatelliteCtrl::OnStart() {
    EventDispatcher::AddEvent(EventID::OnCallSatellite, this, &SatelliteCtrl::InitCountSpawnSatellite);
}

Routine SatelliteCtrl::IE_QueueCallSatellite() {
    for (;;) {
        co_await Seconds(kLaunchGap);
        // The limit is read again at each check, so raising it from 1 to 2 lets a second satellite
        // go.
        co_await Until(
            [this] { return current_satellite < ToInt(Stats::Workshop(UpgraderID::satellite_number)); });
        CallSatellite();
    }
}

void SatelliteCtrl::CallSatellite() {
    ++current_satellite;
    PoolCtrl::Take(PoolTag::SATELLITE, node.WorldPosition());
}

}  // namespace redoubt
