#pragma once

#include "battle/effects/Detonator.h"
#include "engine/physics/Collider.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// Sets a bomb off at the first enemy that touches it, in the air or on the ground.
class BombExplode : public GameActor, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;

    void Explode();
    void TakeDmgRangedArea(float rangeExplode);

    Detonator& detonator_ = Sibling<Detonator>();
    const LayerMask layerEnemies = LayerMask::Read(Settings(), "layerEnemies");
};

}  // namespace redoubt
