/*
 * Builds the catalog of secondary stats from the table's rows, each keyed by the stat it names,
 * and looks up single values by stat and rarity.
 */
#include "menu/tech/SubStatsTechSystemSO.h"
#include "engine/core/TableReaders.h"

namespace redoubt {

REGISTER_TABLE(SubStatsTechSystemSO::kTable, SubStatsTechSystemSO);

SubStatsTechSystemSO::SubStatsTechSystemSO(const Table& table) {
    for (const Table& row : table.Items()) {
        const StatModifier modifier(row);
        statDict.Add(row, modifier.subStatsTech, modifier);
    }
}

float SubStatsTechSystemSO::GetStatValue(SubStatsTechSystem stat, int rarityIndex) const {
    const StatModifier* modifier = GetStatModifier(stat);
    return modifier ? modifier->GetValue(rarityIndex) : 0;
}

}  // namespace redoubt
