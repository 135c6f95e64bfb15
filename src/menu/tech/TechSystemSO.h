#pragma once

#include <string>
#include <string_view>

#include "menu/tech/RarityValues.h"
#include "rules/common/Catalog.h"
#include "state/ids/TypeRarityTech.h"
#include "state/ids/TypeTech.h"

namespace redoubt {

/// One kind of module.
struct TechData : RarityValues {
    explicit TechData(const Table& row)
        : RarityValues(row), typeTech(row["typeTech"].Enum<TypeTech>()), desc(row["desc"].Text()) {
        // The module's tile shows it.
        row["typeTech"].RequirePicture("tech/" + EnumName(typeTech));
    }

    TypeTech typeTech;
    std::string desc;
};

/// The table of modules: what they cost, and their values by rarity and level.
class TechSystemSO {
public:
    static constexpr double PerLevelIncrement = 0.002;

    /// The game's table, loaded on first use.
    static const TechSystemSO& Shared();

    static constexpr std::string_view kTable = "data/tech.json";

    explicit TechSystemSO(const Table& table);

    /// Null for a kind that has no entry, whose every value is 0.
    const TechData* GetTechData(TypeTech tech) const { return techDict.Find(tech); }
    float GetStatValue(TypeTech tech, int rarityIndex) const;

    /// The coefficient of a module of that rarity and level.
    static double CalculateValue(TypeRarityTech rarity, int level);
    static bool IsMaxLevel(TypeTech tech, TypeRarityTech rarity, int serial);

    /// In gems.
    const int priceBuyX1, priceBuyX10;

private:
    Catalog<TypeTech, TechData> techDict;
};

}  // namespace redoubt
