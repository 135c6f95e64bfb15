#pragma once

#include "battle/components/Object_TakeDamage.h"
#include "battle/tower/TowerLifeBox.h"
#include "battle/tower/TowerShield.h"

namespace redoubt {

/// Takes a hit on the tower through its defences in turn: dodge, reductions, then life box, shield or health.
class TowerTakeDamage : public Object_TakeDamage {
public:
    /// When the shield has taken a hit.
    Signal<> OnShieldHit;

private:
    void Receive(Damager& hit) override;

    bool DodgeChangeDmg() const;
    float Reduced(float damage) const;
    void Absorb(const Damager& hit);
    void ReflectDmg(const Damager& hit);

    const TowerData& towerData = Sibling<TowerData>();
    TowerShield& towerShield = Sibling<TowerShield>();
    TowerLifeBox& towerLifeBox = Sibling<TowerLifeBox>();
};

}  // namespace redoubt
