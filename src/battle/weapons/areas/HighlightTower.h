#pragma once

#include <vector>

#include "framework/actors/GameActor.h"

namespace redoubt {

/// Turns evenly spaced beams of light around the tower. `KillReward` pays more for a death in one.
class HighlightTower : public GameActor {
private:
    void OnCreate() override;
    void OnUpdate() override;

    const std::vector<Node*> lightUWs = FindAll("LightUW");
    /// In degrees a second.
    const float rotateSpd = Settings().Float("rotateSpd");
    int countLight = 0;
};

}  // namespace redoubt
