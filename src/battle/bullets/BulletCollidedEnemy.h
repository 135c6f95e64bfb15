#pragma once

#include "battle/components/Object_Destroy.h"
#include "engine/physics/Collider.h"

namespace redoubt {

/// The hit of anything that an enemy shoots. Its `Object_Destroy`, if it has one, ends it at the tower.
class BulletCollidedEnemy : public GameActor, public TriggerListener {
public:
    void SetUp(const Damager& record) { damager = record; }

private:
    void OnTriggerEnter(Collider& other) override;

    Object_Destroy* const objDestroy = node.Get<Object_Destroy>();
    Damager damager;
};

}  // namespace redoubt
