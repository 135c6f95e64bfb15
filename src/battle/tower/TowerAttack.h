#pragma once

#include <vector>

#include "battle/components/Object_Attack.h"
#include "engine/physics/Collider.h"

namespace redoubt {

class TowerFXParticles;

/// The tower's gun: it picks its targets, rolls each bullet's damage and effects, and fires.
class TowerAttack : public Object_Attack {
public:
    TowerAttack();

    float attackSpeed() const override;
    /// A fresh roll, which may be a critical hit.
    Damager damager() const override;

    /// The nearest enemy in range, the older of two that are equally near; null when there is none.
    Collider* FindNearestTarget();
    /// Every enemy in range but that one.
    std::vector<Collider*> FindAllTarget(const Collider* excluded = nullptr) const;

    /// With the direction of each bullet that is fired at the main target.
    Signal<Vec2> OnFire;

private:
    void Attack() override;

    void Fire(const Collider& target, bool isMultiTarget);
    Routine DoubleShot(const Collider* target);
    Vec2 AimAt(const Collider& target) const;
    void SetUpBullet(Vec2 direction, float multiPower, bool isBounce);

    const LayerMask enemiesLayer = LayerMask::Read(Settings(), "enemiesLayer");
    TowerFXParticles& towerFXParticles;
    /// In percent.
    float stack_dmg = 0;
    std::vector<Vec2> enemyPositions;
    std::vector<float> distances;
};

}  // namespace redoubt
