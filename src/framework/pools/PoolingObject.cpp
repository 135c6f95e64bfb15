/*
 * Reuses the copy at the front of the idle list, or builds one that is tied to the same list.
 */
#include "framework/pools/PoolingObject.h"

#include "engine/scene/Scenes.h"

namespace redoubt {
namespace {

Node& NewCopy(const IdleCopies& idle, std::string_view layout) {
    // Made inactive, so that the pool is set before the copy is first enabled or disabled.
    Node& copy = Layout::InstantiateInactive(layout, Scenes::ActiveRoot());
    ObjectPooled* pooled = copy.Get<ObjectPooled>();
    (pooled ? *pooled : copy.Add<ObjectPooled>()).SetPool(idle);
    return copy;
}

}  // namespace

Node& PoolingObject::GetFromPool(const IdleCopies& idle, std::string_view layout) {
    // Dead copies go first, so that the front is a live node.
    std::erase_if(*idle, [](const Handle<Node>& copy) { return !copy || copy->IsDestroyed(); });
    Node& copy = idle->empty() ? NewCopy(idle, layout) : *idle->front();
    if (!idle->empty()) idle->erase(idle->begin());
    copy.SetScale(1);
    copy.SetActive(true);
    return copy;
}

}  // namespace redoubt
