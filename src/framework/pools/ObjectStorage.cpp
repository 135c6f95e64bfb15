/*
 * Indexes the direct children by name once, at creation, so a child added or renamed later is not
 * found by its new name.
 */
#include "framework/pools/ObjectStorage.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(ObjectStorage);

void ObjectStorage::OnCreate() {
    Singleton::OnCreate();
    for (const auto& child : node.Children()) dic[child->Name()] = *child;
}

Node* ObjectStorage::GetObject(std::string_view name) const {
    const auto found = dic.find(name);
    return found == dic.end() ? nullptr : found->second.Get();
}

}  // namespace redoubt
