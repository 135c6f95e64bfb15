/*
 * Passes an enemy's shot on to the tower as damage and ignores whatever else it touches, so that
 * shots fly through other colliders.
 */
#include "battle/bullets/BulletCollidedEnemy.h"

#include "battle/components/Object_TakeDamage.h"
#include "battle/flow/Tags.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(BulletCollidedEnemy);

void BulletCollidedEnemy::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::kTower)) return;
    other.node.As<Object_TakeDamage>().TakeDamage(damager);
    if (objDestroy) objDestroy->Destroy(nullptr);
}

}  // namespace redoubt
