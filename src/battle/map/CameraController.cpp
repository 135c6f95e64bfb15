/*
 * Tweens a lift in canvas pixels and turns it into a camera offset in each late update, so that a
 * zoom during or after the tween is followed too.
 */
#include "battle/map/CameraController.h"

#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(CameraController);

void CameraController::InActiveCamCinematic() {
    if (!std::exchange(isInActive, true)) LiftTo(openLift_);
}

void CameraController::ActiveCamCinematic() {
    isInActive = false;
    LiftTo(closedLift_);
}

// A lift of 200 on a canvas 2000 high, with a view 24 units high, puts the camera at y = -2.4.
void CameraController::OnLateUpdate() {
    node.position.y = -lift_ / Screen::CanvasSize().y * mainCam.View().size.y;
}

// Starts from the present lift, so turning back halfway doesn't jump.
void CameraController::LiftTo(float lift) {
    Tween::KillAll(*this);
    Tween::Value(*this, lift_, lift, seconds_, [this](float value) {
        lift_ = value;
    }).Ease(EasingType::InOutSine);
}

}  // namespace redoubt
