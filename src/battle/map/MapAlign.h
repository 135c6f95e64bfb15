#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventPayload.h"

namespace redoubt {

/// Zooms the view out and grows the tower as its range grows, and keeps the side boards at the view's edges.
class MapAlign : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    void OnScaleMap(const EventPayload& stat);
    void SmoothTransition(float targetSize);

    /// What is inside it is laid out on a square of one unit, which is stretched over the view.
    Node& boards_ = Find("boards");
    /// What is inside it is measured in heights of the view.
    Node& ground_ = Find("ground");
    Tween transition_;
};

}  // namespace redoubt
