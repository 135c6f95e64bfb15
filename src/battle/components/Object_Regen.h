#pragma once

#include "battle/tower/TowerData.h"

namespace redoubt {

/// Gives the tower back some health every second while it is hurt.
class Object_Regen : public GameActor {
private:
    void OnEnable() override { Run(Regenerate()); }
    Routine Regenerate();

    TowerData& objData = Sibling<TowerData>();
};

}  // namespace redoubt
