#include "menu/lab/LabPageTable.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"

namespace redoubt {

LabPageTable::LabPageTable() {
    const Table table = Table::Load("data/lab_page.json");
    costUnlockSlot = table["costUnlockSlot"].Ints();
    for (const IdSubjectType id : EnumValues<IdSubjectType>())
        icons[id] = table["icons"][EnumName(id)].Text();
}

const LabPageTable& LabPageTable::Get() {
    return AppState<LabPageTable>();
}

}  // namespace redoubt
