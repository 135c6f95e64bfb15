#include "menu/cards/CardShopTable.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "state/keys/CardKeys.h"

namespace redoubt {

REGISTER_TABLE(CardShopTable::kTable, CardShopTable);

CardShopTable::CardShopTable() : CardShopTable(Table::Load(kTable)) {}

CardShopTable::CardShopTable(const Table& table) {
    slotPrices = table["slotPrices"].Ints();
    upgradePrices = table["upgradePrices"].Ints();
    priceRollX1 = table["priceRollX1"].Int();
    priceRollX5 = table["priceRollX5"].Int();

    const Table levels = table["levelUnlockCards"];
    levelUnlockCards = levels.Map([](const Table& level) {
        return UnlockCardLevel{level.Map([](const Table& id) { return id.Enum<CardID>(); })};
    });
    levels.Require(std::ssize(levelUnlockCards) == kLastCardUnlockLevel + 1, "needs a list for each level");
}

const CardShopTable& CardShopTable::Get() {
    return AppState<CardShopTable>();
}

}  // namespace redoubt
