#pragma once

#include <memory>

#include "battle/components/Damager.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// Keeps a number of missiles in the air, replacing the spent ones after each cooldown. Switched on, it
/// starts with a cooldown.
class TomahawkTower : public GameActor {
private:
    void OnCreate() override;
    void OnEnable() override { Run(KeepMissilesUp()); }

    Routine KeepMissilesUp();
    void SpawnMissile();
    void OnMissileDestroy() { --countAllMissile; }

    int quantity = 0;
    int cooldown = 0;
    int countAllMissile = 0;
    /// Rolled once. Every missile of the battle shares it, and so gains from every amplified hit.
    std::shared_ptr<Damager> damager;
};

}  // namespace redoubt
