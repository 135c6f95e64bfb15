#pragma once

#include <vector>

namespace redoubt {

/// A stored collection of records: {"items": [...]} in JSON.
template <class Item>
struct ItemList {
    std::vector<Item> items;
};

}  // namespace redoubt
