#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Table.h"

namespace redoubt {

/// How a module's value is shown.
NAMED_ENUM(TypeFormat, Percent, Flat, Seconds, Multiplier);

/// The values that something has at each rarity, from the commonest.
struct RarityValues {
    explicit RarityValues(const Table& row)
        : typeFormat(row["typeFormat"].Enum<TypeFormat>()), values(row["values"].Floats()) {}

    /// 0 for a rarity that has no value.
    float GetValue(int rarityIndex) const {
        return rarityIndex >= 0 && rarityIndex < std::ssize(values) ? values[rarityIndex] : 0;
    }

    TypeFormat typeFormat;
    std::vector<float> values;
};

}  // namespace redoubt
