#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

/// Keeps the tower in the middle of what the shop's panel leaves free of the screen, at any zoom.
class CameraController : public Singleton<CameraController> {
public:
    /// For when the panel opens, as it has at the start.
    void InActiveCamCinematic();
    /// For when the panel closes.
    void ActiveCamCinematic();

    Camera& mainCam = Sibling<Camera>();

private:
    void OnLateUpdate() override;
    void LiftTo(float lift);

    // How far the tower stands above the screen's centre, in canvas pixels.
    const float openLift_ = Settings().Float("openLift");
    const float closedLift_ = Settings().Float("closedLift");
    float lift_ = openLift_;

    const float seconds_ = Settings().Float("seconds");
    bool isInActive = true;
};

}  // namespace redoubt
