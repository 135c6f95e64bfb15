#include "menu/lab/LabPageTable.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"

namespace redoubt {

REGISTER_TABLE(LabPageTable::kTable, LabPageTable);

LabPageTable::LabPageTable() : LabPageTable(Table::Load(kTable)) {}

LabPageTable::LabPageTable(const Table& table) {
    costUnlockSlot = table["costUnlockSlot"].Ints();
    table["icons"].RequireKeysAre<IdSubjectType>();
    for (const IdSubjectType id : EnumValues<IdSubjectType>())
        icons[id] = table["icons"][EnumName(id)].Text();
}

const LabPageTable& LabPageTable::Get() {
    return AppState<LabPageTable>();
}

}  // namespace redoubt
