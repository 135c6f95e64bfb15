#pragma once

#include "battle/tower/TowerAttack.h"
#include "engine/animation/Animator.h"

namespace redoubt {

/// Turns the gun toward whatever it will shoot next, and kicks it back with each shot.
class TowerGun : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void Recoil(Vec2 direction);

    TowerAttack& attack_ = Sibling<TowerAttack>();
    Node& gun_ = Find("gun");
    Animator& barrel_ = Find<Animator>("barrel");
    /// In degrees a second.
    const float turnSpeed_ = Settings().Float("turnSpeed");
    /// How long it stays on a shot before it looks for the next target.
    const float followThrough_ = Settings().Float("followThrough");
    float wanted_ = gun_.rotation;
    float untilNextLook_ = 0;
};

}  // namespace redoubt
