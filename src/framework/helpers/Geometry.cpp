/*
 * Works out rotations between directions and places world points on the canvas.
 */
#include "framework/helpers/Geometry.h"

#include "engine/input/Screen.h"
#include "engine/world/Camera.h"

namespace redoubt {

float Quaternion2D::FromToRotation(Vec2 from, Vec2 to) {
    // Dot and cross product act as cosine and sine scaled by both lengths, so neither direction
    // needs normalizing.
    return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

Vec2 Extensions::ConvertWorldPointToCanvas(Vec2 worldPoint, const Camera* camera) {
    const Vec2 viewport = (camera ? camera : Camera::Main())->WorldToViewportPoint(worldPoint);
    // The y axis is flipped: a viewport y of 1 lands half a canvas height above the centre, at a
    // negative y.
    return Vec2{viewport.x - 0.5f, 0.5f - viewport.y} * Screen::CanvasSize();
}

void Extensions::LookAt(Node& node, Vec2 startDirection, Vec2 target) {
    const Vec2 direction = Normalized(target - node.WorldPosition());
    if (direction != Vec2{0, 0}) node.rotation = Quaternion2D::FromToRotation(startDirection, direction);
}

}  // namespace redoubt
