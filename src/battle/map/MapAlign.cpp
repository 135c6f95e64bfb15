/*
 * Turns the tower's attack range into one growth factor from 0 to 1, from which the tower's
 * picture, its collider and the camera's size all follow. This happens once at the start and again
 * whenever the scaling event names the attack range. The boards and the ground read the camera's
 * view in each late update instead, so they keep up while the zoom is still running.
 */
#include "battle/map/MapAlign.h"

#include "battle/map/CameraController.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/physics/Collider.h"
#include "framework/events/EventDispatcher.h"
#include "state/ids/UpgraderID.h"

namespace redoubt {
namespace {

constexpr float defaultAttackRange = 3, maxAttackRange = 7.8f;
constexpr float defaultOrthographicSize = 12, maxOrthographicSize = 20;
constexpr float defaultTowerScale = 0.7f, defaultTowerColScale = 0.6f, maxTowerScale = 1;
constexpr float kZoomTime = 1.5f;

Camera& MainCam() {
    return CameraController::instance()->mainCam;
}

}  // namespace

REGISTER_COMPONENT(MapAlign);

void MapAlign::OnStart() {
    EventDispatcher::AddEvent(EventID::OnScaleMapByRangedTower, this, &MapAlign::OnScaleMap);
    OnScaleMap(UpgraderID::attack_range);
}

void MapAlign::OnLateUpdate() {
    const Rect view = MainCam().View();
    boards_.position = view.Centre();
    boards_.scale = view.size;
    // One factor for both axes, unlike the boards, so the ground isn't distorted by the view's
    // proportions.
    ground_.SetScale(view.size.y);
}

void MapAlign::OnScaleMap(const EventPayload& stat) {
    if (stat.As<UpgraderID>() != UpgraderID::attack_range) return;
    TowerCtrl& tower = *TowerCtrl::instance();
    // A range of 5.4 gives 2.4 / 4.8 = 0.5, and so a body scale of 0.85, a collider radius of 0.8
    // and a camera size of 16. Beyond 7.8 nothing grows further.
    const float grown =
        Clamp01((tower.towerData.attackRange() - defaultAttackRange) / (maxAttackRange - defaultAttackRange));

    tower.bodyTower.SetScale(Lerp(defaultTowerScale, maxTowerScale, grown));
    tower.col.radius = Lerp(defaultTowerColScale, maxTowerScale, grown);
    SmoothTransition(Lerp(defaultOrthographicSize, maxOrthographicSize, grown));
}

// Replaces a zoom that is still running and goes on from the size it had reached, so two quick
// purchases don't pull the camera two ways.
void MapAlign::SmoothTransition(float targetSize) {
    transition_.Kill();
    transition_ = Tween::Value(*this, MainCam().orthographicSize, targetSize, kZoomTime, [](float size) {
                      MainCam().orthographicSize = size;
                  }).Ease(EasingType::OutCubic);
}

}  // namespace redoubt
