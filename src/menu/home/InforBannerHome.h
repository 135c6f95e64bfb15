#pragma once

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// The line under the world's name that gives the player's record there.
class InforBannerHome : public GameActor {
public:
    void InitData();

private:
    Label& txtHighWaveInWorld = Find<Label>("txtHighWaveInWorld");
};

}  // namespace redoubt
