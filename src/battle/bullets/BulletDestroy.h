#pragma once

#include "battle/components/Object_Destroy.h"
#include "battle/pool/Object_Pool.h"

namespace redoubt {

/// A spent bullet goes back to the pool.
class BulletDestroy : public Object_Destroy {
public:
    void Destroy(const Damager*) override { objPool.ReturnPool(); }

private:
    Object_Pool& objPool = Sibling<Object_Pool>();
};

}  // namespace redoubt
