#pragma once

#include "engine/world/BarRenderer.h"
#include "engine/world/WorldText.h"

namespace redoubt {

/// The health bar of the tower or the enemy that it is a part of, with the figures if it has a "txt_HP".
class HPBarObject : public Component {
private:
    void OnCreate() override;
    void UpdateUI(float hp, float maxHp);
    /// Writes the figures once a frame, however many blows the frame brought.
    void OnLateUpdate() override;

    BarRenderer& main = Find<BarRenderer>("main");
    WorldText* txt_HP = nullptr;
    float hp_ = 0, maxHp_ = 0;
    bool figuresDue_ = false;
    const Color healthy_ = main.color;
    /// Its colour once little is left.
    const Color dying_ = Settings().Colour("dying", healthy_);
};

}  // namespace redoubt
