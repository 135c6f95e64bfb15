#pragma once

#include "state/ids/TypeMileStoneCateGory.h"
#include "state/ids/WorldType.h"
#include "state/lists/ItemList.h"

namespace redoubt {

/// A milestone reward that has been claimed.
struct ItemData {
    int IndexWave = 0;
    TypeMileStoneCateGory Category{};
    WorldType World{};

    bool operator==(const ItemData&) const = default;
};

using AllItemMileStoneData = ItemList<ItemData>;

}  // namespace redoubt
