#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

/// A missile's blind flight, which a template may carry in place of `Missle_Chase`: it weaves from one point
/// outside the tower's range to the next until it runs into something.
class Missile_ZicZac : public GameActor {
private:
    void OnEnable() override { OnReachTarget(); }
    void OnUpdate() override;
    void OnReachTarget();

    Vec2 direction() const { return Normalized(target - node.position); }

    Vec2 target{0, 0};
    /// The phase of the weave.
    float t = 0;
};

}  // namespace redoubt
