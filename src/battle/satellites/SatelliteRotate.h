#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// A satellite's flight: out from the tower, then round it in loops that swing in and out. With the smart
/// card it dives at a boss that comes near, and goes back to its orbit if the boss is gone before they meet.
class SatelliteRotate : public GameActor {
private:
    void OnEnable() override { Move(); }
    void OnDisable() override { flyOut_.Kill(); }
    void OnUpdate() override;

    void Move();
    Routine Rotate();
    /// Null when none is in reach.
    const Collider* FindNearestBoss() const;
    void MoveTarget(const Node& target);

    const LayerMask enemiesLayer = LayerMask::Read(Settings(), "enemiesLayer");
    /// How long it takes to glide from wherever it is into its orbit.
    const float joinSeconds_ = Settings().Float("joinSeconds");
    Tween flyOut_;
    RoutineHandle rotateRoutine;
};

}  // namespace redoubt
