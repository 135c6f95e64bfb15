#pragma once

#include "framework/actors/Singleton.h"

namespace redoubt {

/// Manual aim: while the player holds a finger on the battlefield, every shot flies toward it.
class TouchHandCtrl : public Singleton<TouchHandCtrl> {
public:
    bool isTouchAttack = false;
    Vec2 shootDirection{0, 1};
    /// Whether the player has touched the battlefield since the tutorial offered manual aim.
    bool isTouchAttackTutorial = false;

private:
    void OnUpdate() override;
    void SetAiming(bool aiming);
    void TurnArrow();

    float holdTimer = 0;
};

}  // namespace redoubt
