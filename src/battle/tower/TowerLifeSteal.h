#pragma once

#include "battle/components/Object_DataInformation.h"

namespace redoubt {

/// Heals the tower by a share of the damage that its bullets carry.
class TowerLifeSteal : public GameActor {
public:
    void StealLife(float totalDamage);

private:
    Object_DataInformation& data = Sibling<Object_DataInformation>();
};

}  // namespace redoubt
