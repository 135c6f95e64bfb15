/*
 * Loads the relics from their table and answers questions about a relic's strength and texts. Each
 * row becomes a record in `relicDicts`, and the rarity lists point at those same records, so they
 * depend on the catalog keeping them in place. Whether a relic is equipped is not held here but
 * asked of `GameDatas` on each call.
 */
#include "rules/relics/RelicManagerSO.h"

#include "engine/core/TableReaders.h"
#include "framework/language/LanguageManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

// The enum name also yields the picture path and the key of the description, so renaming a relic
// means renaming both. The percent stays in whole units, such as 25 for 25%.
RelicData ReadRelic(const Table& row) {
    const auto type = row["typeRelic"].Enum<TypeRelic>();
    const float percent = row["numberPercent"].Float();
    row.Require(percent > 0, "needs a \"numberPercent\" above 0");
    return {.typeRelic = type,
            .typeRarityRelic = row["typeRarityRelic"].Enum<TypeRarityRelic>(),
            .numberPercent = percent,
            .icon = row["typeRelic"].RequirePicture("relics/" + EnumName(type)),
            .desc = "desc_" + EnumName(type)};
}

}  // namespace

REGISTER_TABLE(RelicManagerSO::kTable, RelicManagerSO);

RelicManagerSO::RelicManagerSO(const Table& table) {
    for (const Table& row : table.Items()) {
        // Any rarity other than `Epic` lands in `relicRares`; both lists keep the order of the
        // rows.
        const RelicData& relic = relicDicts.Add(row, row["typeRelic"].Enum<TypeRelic>(), ReadRelic(row));
        (relic.typeRarityRelic == TypeRarityRelic::Epic ? relicEpics : relicRares).push_back(&relic);
    }
    relicDicts.RequireComplete(table, TypeRelic::None);
}

// A percent of 25 gives 0.25. The 1 for an unequipped relic is neutral only as a factor, so code
// that sums shares must check for equipment first, as `RelicsCtrl::ShareOf` does.
float RelicManagerSO::GetPercentRelicByType(TypeRelic type) const {
    return GameDatas::IsRelicEquiped(type) ? GetRelicData(type).numberPercent / 100 : 1;
}

std::string RelicManagerSO::Name(TypeRelic type) const {
    return LanguageManager::GetText(EnumName(type));
}

std::string RelicManagerSO::Description(TypeRelic type) const {
    const RelicData& relic = GetRelicData(type);
    return LanguageManager::Format(relic.desc, relic.numberPercent);
}

}  // namespace redoubt
