#pragma once

#include <memory>

#include "battle/components/Damager.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// Sends a volley of rings over the whole field after each cooldown. Switched on, it starts with a cooldown.
class ShockwaveTower : public GameActor {
private:
    void OnCreate() override;
    void OnEnable() override;

    Routine SendVolleys();
    void SendRing();

    float DmgBonus = 0;
    int Quantity = 0;
    int Cooldown = 0;
    /// Rolled for the first ring, and kept for the battle.
    std::shared_ptr<Damager> cachedDamager;
};

}  // namespace redoubt
