#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace redoubt {

/// The moves that missiles, bots and satellites have in common. A flyer's nose is its x axis.
namespace Flight {

/// One step straight ahead, then a turn toward the target by a share of the angle that is left.
void Steer(Node& flyer, Vec2 target, float moveSpeed, float rotateSpeed);

/// Takes off from the tower, up and to the left, as far as the tower's range.
Tween FlyOut(Node& flyer, EasingType ease);

/// A throw from where the node is, fast at first, that slides to a stop.
Tween Lob(Node& thrown, Vec2 target);

/// A random point that far outside the tower's range.
Vec2 PointBeyondRange(float margin);

}  // namespace Flight

}  // namespace redoubt
