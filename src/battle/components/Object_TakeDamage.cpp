/*
 * Lets a hit through to the subclass's Receive if the object is active and alive. LoseHealth then
 * does the lasting part: number, health and death.
 */
#include "battle/components/Object_TakeDamage.h"

#include "battle/effects/DamageText.h"
#include "battle/flow/Tags.h"

namespace redoubt {

void Object_TakeDamage::TakeDamage(Damager& hit) {
    // Without the check for life, a further hit on a dead object could run its Destroy again.
    if (node.IsActiveInTree() && data.isAlive()) Receive(hit);
}

void Object_TakeDamage::LoseHealth(const Damager& hit) {
    if (hit.damage > 0) {
        const DamageText::Kind kind = node.tag == Tags::kTower       ? DamageText::Kind::hurt
                                      : hit.type == DamageType::CRIT ? DamageText::Kind::critical
                                                                     : DamageText::Kind::plain;
        DamageText::ShowAmount(hit.damage, node.WorldPosition(), kind);
        // Comes before the health is lowered, so listeners still read the old value.
        OnHurt();
    }
    data.SetHpCurrent(data.hpCurrent() - hit.damage);
    if (!data.isAlive()) objDestroy.Destroy(&hit);
}

}  // namespace redoubt
