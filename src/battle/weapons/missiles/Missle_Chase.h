#pragma once

#include "engine/physics/LayerMask.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// A missile's homing flight. Now and then it locks on to where an enemy beside it stands, or else picks a
/// point just outside the tower's range.
class Missle_Chase : public GameActor {
private:
    void OnEnable() override { Run(IE_SignTarget()); }
    void OnUpdate() override;

    Routine IE_SignTarget();

    const float moveSpeed = Settings().Float("moveSpeed");
    const float rotateSpeed = Settings().Float("rotateSpeed");
    const LayerMask layerTarget = LayerMask::Read(Settings(), "layerTarget");
    Vec2 targetPos{0, 0};
};

}  // namespace redoubt
