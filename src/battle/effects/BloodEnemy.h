#pragma once

#include "battle/pool/Object_Pool.h"

namespace redoubt {

/// The stain where an enemy died. It lasts the same real time at any game speed.
class BloodEnemy : public Component {
private:
    void OnEnable() override { Run(Dry()); }
    Routine Dry();

    Object_Pool& pool = Sibling<Object_Pool>();
};

}  // namespace redoubt
