/*
 * Times how long the pointer is held and, past the threshold, turns the tower's arrow toward it.
 * The shooting direction is taken from the arrow and not from the finger, so it lags while the
 * arrow is still turning. Lifting the pointer clears the timer and the aiming.
 */
#include "battle/tower/TouchHandCtrl.h"

#include "battle/tower/TowerCtrl.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/Interface.h"
#include "engine/world/Camera.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr float holdTime = 0.5f;
/// In degrees a second.
constexpr float rotationSpeed = 1000;

Vec2 PointerInWorld() {
    const Vec2 share = Input::Pointer() / Screen::CanvasSize();
    return Camera::Main()->ViewportToWorldPoint({share.x, 1 - share.y});
}

}  // namespace

REGISTER_COMPONENT(TouchHandCtrl);

void TouchHandCtrl::OnUpdate() {
    // Wherever it is lifted: a finger that slid onto the shop must not leave the gun locked.
    if (!Input::PointerHeld()) {
        holdTimer = 0;
        return SetAiming(false);
    }
    // Sliding onto the interface only pauses the timer and the arrow: aiming that has begun stays
    // on, with its last direction.
    if (!GameDatas::isTutBuildPhase2() || Interface::HitTest(Input::Pointer())) return;

    isTouchAttackTutorial = true;
    holdTimer += Time::Delta();
    if (holdTimer < holdTime) return;
    SetAiming(true);
    TurnArrow();
}

void TouchHandCtrl::SetAiming(bool aiming) {
    isTouchAttack = aiming;
    TowerCtrl::instance()->iconArrow.SetActive(aiming);
}

void TouchHandCtrl::TurnArrow() {
    Node& arrow = TowerCtrl::instance()->arrow;
    const float wanted = AngleOf(PointerInWorld() - arrow.WorldPosition());
    arrow.rotation = TurnTowards(arrow.rotation, wanted, rotationSpeed * Time::Delta());
    shootDirection = Direction(arrow.rotation);
}

}  // namespace redoubt
