#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

class EnemyCtrl;

/// Gives every hit of a bullet, missile or ring a chance to start a chain of lightning.
class ThunderBolt : public GameActor {
private:
    void OnCreate() override;
    void OnBulletHit(EnemyCtrl& enemy) const;

    /// In percent.
    float changeThunder = 0;
};

}  // namespace redoubt
