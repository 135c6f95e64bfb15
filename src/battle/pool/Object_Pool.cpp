/*
 * Hands the object to the running battle's pool, which ignores one that is already idle.
 */
#include "battle/pool/Object_Pool.h"

#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(Object_Pool);

void Object_Pool::ReturnPool() {
    Instances<PoolCtrl>::Required().Return(*this);
}

}  // namespace redoubt
