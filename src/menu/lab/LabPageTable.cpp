#include "menu/lab/LabPageTable.h"

#include <fmt/core.h>

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_TABLE(LabPageTable::kTable, LabPageTable);

LabPageTable::LabPageTable() : LabPageTable(Table::Load(kTable)) {}

LabPageTable::LabPageTable(const Table& table) {
    costUnlockSlot = table["costUnlockSlot"].Ints();
    table["costUnlockSlot"].Require(
        std::ssize(costUnlockSlot) == GameDatas::kLabSlots,
        fmt::format("must give a price for each of the {} slots", GameDatas::kLabSlots));
    table["icons"].RequireKeysAre<IdSubjectType>();
    for (const IdSubjectType id : EnumValues<IdSubjectType>())
        icons[id] = table["icons"][EnumName(id)].Text();
}

const LabPageTable& LabPageTable::Get() {
    return AppState<LabPageTable>();
}

}  // namespace redoubt
