#pragma once

#include "battle/effects/Detonator.h"
#include "engine/physics/Collider.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// Crashes a satellite into the first enemy that it touches, which is hurt and stunned.
class SatelliteCollision : public GameActor, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;

    Detonator& detonator_ = Sibling<Detonator>();
};

}  // namespace redoubt
