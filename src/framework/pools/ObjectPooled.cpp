/*
 * Puts a disabled node on its shared idle list, at most once, since a second entry would hand it
 * out twice.
 */
#include "framework/pools/ObjectPooled.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(ObjectPooled);

void ObjectPooled::PoolObject() {
    if (pool && std::ranges::count(*pool, &node, &Handle<Node>::Get) == 0) pool->emplace_back(node);
}

void ObjectPooled::OnDisable() {
    if (!poolObjectOnDisable) return;
    PoolObject();
    node.SetActive(false);
}

}  // namespace redoubt
