/*
 * Reads the card shop's prices and unlock lists from its JSON table, checking them on the way.
 * Slots and upgrades may cost 0, but a draw must cost at least 1. Get hands out the record
 * registered under the same table name.
 */
#include "menu/cards/CardShopTable.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "state/keys/CardKeys.h"

namespace redoubt {

REGISTER_TABLE(CardShopTable::kTable, CardShopTable);

CardShopTable::CardShopTable(const Table& table) {
    slotPrices = table["slotPrices"].IntsAtLeast(0);
    upgradePrices = table["upgradePrices"].IntsAtLeast(0);
    priceRollX1 = table["priceRollX1"].IntAtLeast(1);
    priceRollX5 = table["priceRollX5"].IntAtLeast(1);

    const Table levels = table["levelUnlockCards"];
    levelUnlockCards = levels.Map([](const Table& level) {
        return UnlockCardLevel{level.Map([](const Table& id) { return id.Enum<CardID>(); })};
    });
    // Levels count from 0: a last level of 5, for example, would need 6 lists.
    levels.Require(std::ssize(levelUnlockCards) == kLastCardUnlockLevel + 1, "needs a list for each level");
}

const CardShopTable& CardShopTable::Get() {
    return TableReaders::Records<CardShopTable>(kTable);
}

}  // namespace redoubt
