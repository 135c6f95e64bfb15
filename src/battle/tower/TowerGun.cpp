/*
 * Each shot snaps the gun to its direction through OnFire; between shots the gun turns at a
 * limited speed toward the manual aim or the nearest enemy.
 */
#include "battle/tower/TowerGun.h"

#include "battle/tower/TouchHandCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {

REGISTER_COMPONENT(TowerGun);

void TowerGun::OnCreate() {
    attack_.OnFire.Connect([this](Vec2 direction) { Recoil(direction); });
}

void TowerGun::OnUpdate() {
    untilNextLook_ -= Time::Delta();
    if (const TouchHandCtrl& hand = *TouchHandCtrl::instance(); hand.isTouchAttack) {
        wanted_ = AngleOf(hand.shootDirection);
    } else if (untilNextLook_ <= 0) {
        // Restarted before the search, so an empty range is also searched just once per pause,
        // while wanted_ keeps its old angle.
        untilNextLook_ = followThrough_;
        if (const Collider* next = attack_.FindNearestTarget())
            wanted_ = AngleOf(next->node.WorldPosition() - node.WorldPosition());
    }
    gun_.rotation = TurnTowards(gun_.rotation, wanted_, turnSpeed_ * Time::Delta());
}

void TowerGun::Recoil(Vec2 direction) {
    gun_.rotation = wanted_ = AngleOf(direction);
    untilNextLook_ = followThrough_;
    barrel_.Play("recoil");
}

}  // namespace redoubt
