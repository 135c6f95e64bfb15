#pragma once

#include "engine/scene/Component.h"

namespace redoubt {

/// An orthographic view of the world, centred on its node. In viewport coordinates the view runs from
/// (0, 0) at its bottom left to (1, 1) at its top right.
class Camera : public Component {
public:
    Camera();

    /// The camera that was enabled last, if it still is.
    static Camera* Main();
    /// The view's width over its height.
    static float Aspect();

    /// The part of the world that is in view.
    Rect View() const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    /// Half the height of the view, in metres.
    float orthographicSize;

private:
    void OnEnable() override;
};

}  // namespace redoubt
