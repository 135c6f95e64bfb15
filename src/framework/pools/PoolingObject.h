#pragma once

#include <string_view>
#include <vector>

#include "engine/layout/Layout.h"
#include "framework/pools/ObjectPooled.h"

namespace redoubt {

/// Two ways to take a copy of a layout from a list, making a new one only when none is free.
class PoolingObject {
public:
    /// The first idle copy, active and at scale 1; a new one goes into the active scene.
    static Node& GetFromPool(const IdleCopies& idle, std::string_view layout);

    /// Activates the first inactive item of a list that holds the busy ones too.
    template <class T>
    static T& LookUpFromPool(std::vector<T*>& items, std::string_view layout, Node& parent) {
        auto free = items.begin();
        while (free != items.end() && (*free)->node.IsActive()) ++free;
        T& item = free != items.end() ? **free : *items.emplace_back(&Layout::Instantiate<T>(layout, parent));
        item.node.SetActive(true);
        return item;
    }
};

}  // namespace redoubt
