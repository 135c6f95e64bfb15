/*
 * Reads the slot prices and subject pictures, and checks the table while loading so that the lab
 * page can look both up without tests of its own.
 */
#include "menu/lab/LabPageTable.h"

#include <fmt/core.h>

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_TABLE(LabPageTable::kTable, LabPageTable);

LabPageTable::LabPageTable(const Table& table) {
    costUnlockSlot = table["costUnlockSlot"].IntsAtLeast(0);
    // With exactly kLabSlots prices, each slot index from 0 to kLabSlots - 1 has one.
    table["costUnlockSlot"].Require(
        std::ssize(costUnlockSlot) == GameDatas::kLabSlots,
        fmt::format("must give a price for each of the {} slots", GameDatas::kLabSlots));
    table["icons"].RequireKeysAre<IdSubjectType>();
    for (const IdSubjectType id : EnumValues<IdSubjectType>())
        icons[id] = table["icons"][EnumName(id)].PictureName();
}

const LabPageTable& LabPageTable::Get() {
    return TableReaders::Records<LabPageTable>(kTable);
}

}  // namespace redoubt
