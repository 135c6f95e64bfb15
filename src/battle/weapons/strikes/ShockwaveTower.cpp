/*
 * Sends rings from the tower in volleys, with figures read once from the weapon's record.
 * SendVolleys paces them in game time, and SendRing hands each pooled ring the same Damager.
 */
#include "battle/weapons/strikes/ShockwaveTower.h"

#include "battle/bullets/BulletCollided.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerAttack.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/weapons/WeaponRecord.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {
namespace {

constexpr float kRingGap = 2;

}  // namespace

REGISTER_COMPONENT(ShockwaveTower);

void ShockwaveTower::OnCreate() {
    const auto& data = WeaponRecord<SO_UW_Active>(UW_ID::SHOCKWAVE);
    DmgBonus = data.GetCurrentDmg();
    Quantity = data.GetCurrentQuantity();
    Cooldown = data.GetCurrentCooldown();
}

void ShockwaveTower::OnEnable() {
    if (Quantity > 0) Run(SendVolleys());
}

// The gap follows the last ring too: with a cooldown of 10 and 3 rings, they leave at 10, 12 and
// 14 seconds, and the next volley starts at 26.
Routine ShockwaveTower::SendVolleys() {
    for (;;) {
        co_await Seconds(Cooldown);
        for (int i = 0; i < Quantity; ++i) {
            SendRing();
            co_await Seconds(kRingGap);
        }
    }
}

void ShockwaveTower::SendRing() {
    // The tower's damage is read when the first ring leaves, so later changes to it don't reach
    // the rings.
    if (!cachedDamager) {
        const float damage = TowerCtrl::instance()->towerAttack.damager().damage * DmgBonus;
        cachedDamager =
            std::make_shared<Damager>(Damager{.damage = damage, .objAttack = node, .isShockwave = true});
    }
    PoolCtrl::Take(PoolTag::SHOCKWAVE, node.WorldPosition()).Sibling<BulletCollided>().SetUp(cachedDamager);
    EventDispatcher::PostEvent(EventID::ShockwaveBonusHealth, 0);
}

}  // namespace redoubt
