/*
 * Switches a bullet's two looks whenever it is armed.
 */
#include "battle/bullets/BulletLook.h"

#include "battle/bullets/BulletCollided.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(BulletLook);

void BulletLook::OnCreate() {
    // Connected once, at creation, because a pooled bullet is armed repeatedly and its hit type
    // can change each time.
    Sibling<BulletCollided>().OnArmed.Connect([this](const Damager& hit) {
        plain_.SetActive(hit.type == DamageType::NORMAL);
        critical_.SetActive(hit.type == DamageType::CRIT);
    });
}

}  // namespace redoubt
