#pragma once

#include <vector>

#include "engine/world/ParticleSystem.h"

namespace redoubt {

/// The sparks of the gun's shots, and the shower that greets each upgrade.
class TowerFXParticles : public Component {
public:
    void PlayFxAttack() { fxAttack.Play(); }

private:
    void OnStart() override;
    void PlayFxUpgrade();

    ParticleSystem& fxAttack = Find<ParticleSystem>("fxAttack");
    const std::vector<ParticleSystem*> fxUpgrade = FindAll<ParticleSystem>("fxUpgrade");
};

}  // namespace redoubt
