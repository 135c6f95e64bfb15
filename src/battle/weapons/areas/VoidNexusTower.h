#pragma once

#include <vector>

#include "battle/pool/Object_Pool.h"
#include "battle/weapons/areas/TimedWeapon.h"
#include "engine/world/ParticleSystem.h"

namespace redoubt {

/// Throws vortexes to the edge of the tower's range after each cooldown, and takes them back when their time
/// is up.
class VoidNexusTower : public TimedWeapon {
private:
    void OnCreate() override;
    void SetWorking(bool working) override;

    Routine ThrowAll();
    /// From the tower. Throws come in pairs: one at random, the next to the opposite side.
    Vec2 NextThrow();
    void Recall();

    ParticleSystem& fxCollapse_ = Find<ParticleSystem>("fxCollapse");
    float totalVoid = 1;
    float sizeVoidNexus = 0;
    Vec2 lastBombDirection{0, 0};
    std::vector<Object_Pool*> nexusTemplates;
};

}  // namespace redoubt
