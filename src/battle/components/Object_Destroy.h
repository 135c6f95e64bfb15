#pragma once

#include "battle/components/Damager.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// What happens when an object's end has come.
class Object_Destroy : public GameActor {
public:
    /// `killer` is the hit that did it, or null.
    virtual void Destroy(const Damager* killer) = 0;
};

}  // namespace redoubt
