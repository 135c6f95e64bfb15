#pragma once

#include <string>

#include "state/ids/TypeRank.h"
#include "state/lists/ItemList.h"

namespace redoubt {

/// The result of an arena battle.
struct ItemHistoryArenaData {
    TypeRank typeRank{};
    float maxWave = 0;
    std::string time;   ///< Local, as `DateTime::ToRoundTrip` writes it.
    int indexRank = 0;  ///< The place on the ladder.

    bool operator==(const ItemHistoryArenaData&) const = default;
};

using AllHistoryArenaData = ItemList<ItemHistoryArenaData>;

}  // namespace redoubt
