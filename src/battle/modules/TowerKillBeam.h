#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

/// Sweeps a beam around the tower for a while after each cooldown; the lab may add a second one.
class TowerKillBeam : public GameActor {
private:
    void OnStart() override;
    void OnUpdate() override;

    /// Starts a full cooldown with the present stats.
    void Init();
    void ActiveKillBeam();
    void Rest();

    Node& beamRotate = Find("beamRotate");
    Node& killBeam = Find("killBeam");
    Node& killBeam2 = Find("killBeam2");

    bool isUnlocked_ = false;
    // The cooldown and the active time, each in full and what is left of it.
    float countdownTime = 0, currentTime = 0;
    float durationTime = 0, curDurationTime = 0;
};

}  // namespace redoubt
