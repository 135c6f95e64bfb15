#pragma once

#include "battle/components/Object_Destroy.h"
#include "battle/tower/TowerRevival.h"

namespace redoubt {

/// The tower's fall: it offers the battle's one revive, or loses the battle.
class TowerDestroy : public Object_Destroy {
public:
    void Destroy(const Damager* killer) override;

private:
    const TowerRevival& towerRevival = Sibling<TowerRevival>();
};

}  // namespace redoubt
