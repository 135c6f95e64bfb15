/*
 * Holds one relic as a plain record, the item type of the lists that StoredList saves.
 */
#pragma once

#include <string>

#include "state/ids/TypeRarityRelic.h"
#include "state/ids/TypeRelic.h"
#include "state/lists/ItemList.h"

namespace redoubt {

/// A relic and its bonus.
struct RelicData {
    TypeRelic typeRelic{};
    TypeRarityRelic typeRarityRelic{};
    float numberPercent = 0;
    std::string icon{};
    std::string desc{};

    // Compares field by field, numberPercent exactly, so relics of one type with different bonuses
    // are not equal.
    bool operator==(const RelicData&) const = default;
};

using AllChallengeData = ItemList<RelicData>;

}  // namespace redoubt
