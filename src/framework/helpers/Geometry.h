#pragma once

#include "engine/scene/Node.h"

namespace redoubt {

class Camera;

struct Quaternion2D {
    /// The signed angle in degrees from one direction to another; 0 when either has no length.
    static float FromToRotation(Vec2 from, Vec2 to);
};

namespace Extensions {

/// Where a point of the world shows on the canvas, measured from the canvas's centre. Without a camera, the
/// main one.
Vec2 ConvertWorldPointToCanvas(Vec2 worldPoint, const Camera* camera = nullptr);
/// Turns the node so that what pointed in `startDirection` before any rotation points at the target.
void LookAt(Node& node, Vec2 startDirection, Vec2 target);

}  // namespace Extensions
}  // namespace redoubt
