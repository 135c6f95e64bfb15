#pragma once

#include "battle/components/Object_Shield.h"
#include "battle/tower/TowerAttack.h"

namespace redoubt {

/// The tower's shield. With the right card, its break throws back and hurts everything in range.
class TowerShield : public Object_Shield {
private:
    float shieldHPMax() const override;
    float timeRefillShield() const override;
    void ExplodeShield() override;

    const TowerAttack& towerAttack = Sibling<TowerAttack>();
};

}  // namespace redoubt
