#pragma once

#include "engine/scene/Component.h"
#include "framework/events/EventPayload.h"

namespace redoubt {

/// Keeps its node, which is drawn for a range of 1, scaled to the tower's range.
class TowerRange : public Component {
private:
    void OnStart() override;
    void OnAtkRangeChange(const EventPayload& stat);
};

}  // namespace redoubt
