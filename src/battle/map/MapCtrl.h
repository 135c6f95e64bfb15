#pragma once

#include "battle/effects/Tinted.h"
#include "engine/world/SpriteRenderer.h"

namespace redoubt {

/// Dresses the battlefield as the world being played, or as the `map` that the scene names.
class MapCtrl : public Component {
private:
    void OnCreate() override { InitMap(); }
    void InitMap();

    SpriteRenderer& _bg = Find<SpriteRenderer>("_bg");
    /// The side boards and the markings on the ground.
    Tinted& accents_ = Sibling<Tinted>();
    const std::string map_ = Settings().Text("map");
};

}  // namespace redoubt
