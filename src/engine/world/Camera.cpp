/*
 * Keeps the camera enabled last as the main one, and maps points between the world and a view that
 * takes its proportions from the canvas.
 */
#include "engine/world/Camera.h"

#include "engine/core/AppState.h"
#include "engine/input/Screen.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

struct Viewpoint {
    Handle<Camera> main;
};

}  // namespace

REGISTER_COMPONENT(Camera);

Camera::Camera() : orthographicSize(Settings().Float("orthographicSize")) {}

Camera* Camera::Main() {
    // Once the main camera is disabled there is none: an earlier one takes over only when it is
    // enabled again.
    Camera* camera = AppState<Viewpoint>().main.Get();
    return camera && camera->IsEnabled() ? camera : nullptr;
}

float Camera::Aspect() {
    return Screen::CanvasSize().x / Screen::CanvasSize().y;
}

Rect Camera::View() const {
    // With a size of 5 and an aspect of 2, the view is 20 by 10.
    return Rect::Around(node.WorldPosition(), Vec2{Aspect(), 1} * (2 * orthographicSize));
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.size;
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    const Rect view = View();
    return view.min + viewport * view.size;
}

void Camera::OnEnable() {
    AppState<Viewpoint>().main = this;
}

}  // namespace redoubt
