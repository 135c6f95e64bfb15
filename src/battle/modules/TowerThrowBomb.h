#pragma once

#include "battle/tower/TowerData.h"

namespace redoubt {

/// Scatters bombs within the tower's range, and replaces each one that goes off.
class TowerThrowBomb : public GameActor {
private:
    void OnStart() override;
    void OnEnable() override { Run(KeepBombsOut()); }

    Routine KeepBombsOut();
    void ThrowBomb();
    void OnBombExplode() { --bomb_count_ingame; }

    const TowerData& data = Sibling<TowerData>();
    /// Thrown and not yet exploded.
    int bomb_count_ingame = 0;
};

}  // namespace redoubt
