#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

/// Sends satellites up one at a time until the workshop's number of them fly.
class SatelliteCtrl : public GameActor {
private:
    void OnStart() override;
    void OnEnable() override { Run(IE_QueueCallSatellite()); }

    Routine IE_QueueCallSatellite();
    void CallSatellite();
    /// When one has crashed.
    void InitCountSpawnSatellite() { --current_satellite; }

    int current_satellite = 0;
};

}  // namespace redoubt
