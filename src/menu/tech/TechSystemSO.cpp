/*
 * Loads the prices and the kinds of modules from the table, and answers questions about values,
 * coefficients and level limits. The coefficients and limits are fixed here in two arrays, both
 * indexed by rarity, so they must keep the order of the enum.
 */
#include "menu/tech/TechSystemSO.h"

#include <array>

#include "engine/core/AppState.h"
#include "engine/core/TableReaders.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

// By `TypeRarityTech`.
constexpr std::array coefficientTechDict{1.012, 1.032, 1.052, 1.072, 1.102,
                                         1.132, 1.162, 1.202, 1.252, 1.312};
constexpr std::array maxLevelTech{20, 40, 40, 60, 80, 100, 120, 140, 160, 200};

}  // namespace

REGISTER_TABLE(TechSystemSO::kTable, TechSystemSO);

const TechSystemSO& TechSystemSO::Shared() {
    return TableReaders::Records<TechSystemSO>(kTable);
}

TechSystemSO::TechSystemSO(const Table& table)
    : priceBuyX1(table["priceBuyX1"].IntAtLeast(1)), priceBuyX10(table["priceBuyX10"].IntAtLeast(1)) {
    for (const Table& row : table["techs"].Items()) {
        const TechData tech(row);
        techDict.Add(row, tech.typeTech, tech);
    }
}

float TechSystemSO::GetStatValue(TypeTech tech, int rarityIndex) const {
    const TechData* data = GetTechData(tech);
    return data ? data->GetValue(rarityIndex) : 0;
}

double TechSystemSO::CalculateValue(TypeRarityTech rarity, int level) {
    const auto index = static_cast<std::size_t>(rarity);
    return index < coefficientTechDict.size() ? coefficientTechDict[index] + (level - 1) * PerLevelIncrement
                                              : 0;
}

bool TechSystemSO::IsMaxLevel(TypeTech tech, TypeRarityTech rarity, int serial) {
    // Unlike CalculateValue, which gives 0, at() throws for a rarity beyond the array.
    return GameDatas::GetLevelTech(tech, serial) >= maxLevelTech.at(static_cast<std::size_t>(rarity));
}

}  // namespace redoubt
