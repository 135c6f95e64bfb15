#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/common/Catalog.h"
#include "state/lists/RelicData.h"

namespace redoubt {

/// The relic table.
class RelicManagerSO {
public:
    static constexpr std::string_view kTable = "data/relics.json";

    explicit RelicManagerSO(const Table& table);

    const RelicData& GetRelicData(TypeRelic type) const { return relicDicts[type]; }
    const std::string& GetIconRelicData(TypeRelic type) const { return relicDicts[type].icon; }
    /// The relic's percent as a fraction while it is equipped, else 1.
    float GetPercentRelicByType(TypeRelic type) const;

    std::string Name(TypeRelic type) const;
    /// Filled with the relic's percent.
    std::string Description(TypeRelic type) const;

    Catalog<TypeRelic, RelicData> relicDicts;
    /// The loadout's two groups, in order.
    std::vector<const RelicData*> relicRares;
    std::vector<const RelicData*> relicEpics;
};

}  // namespace redoubt
