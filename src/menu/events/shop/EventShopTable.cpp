/*
 * Reads the event shop's goods and prices from its table into plain lists that the shop's tabs
 * share through Shared(). Prices and pack amounts are read as numbers above 0.
 */
#include "menu/events/shop/EventShopTable.h"

#include "engine/core/AppState.h"
#include "engine/core/TableReaders.h"

namespace redoubt {

namespace {

EventShopTable::Bot ReadBot(const Table& row) {
    return {row["typeBot"].Enum<TypeBot>(), row["priceBadeges"].FloatAbove(0),
            row["labCategory"].Enum<LabCategory>()};
}

EventShopTable::Song ReadSong(const Table& row) {
    return {row["typeSong"].Enum<TypeSong>(), row["priceBadeges"].FloatAbove(0)};
}

// A shelf's row holds the currency, the picture and, under "config", the name of another entry at
// the top of the table, which holds amount and price. Two rows that both name an entry with amount
// 50 and badgePrice 200 therefore sell 50 for 200 each, and changing that entry changes both.
std::vector<CurrencyPackConfig> ReadPacks(const Table& shop, std::string_view shelf) {
    return shop[shelf].Map([&shop](const Table& row) {
        const Table config = shop[row["config"].Text()];
        return CurrencyPackConfig{row["currencyType"].Enum<CurrencyType>(), config["amount"].FloatAbove(0),
                                  config["badgePrice"].FloatAbove(0), row["picture"].PictureName()};
    });
}

}  // namespace

REGISTER_TABLE(EventShopTable::kTable, EventShopTable);

const EventShopTable& EventShopTable::Shared() {
    return TableReaders::Records<EventShopTable>(kTable);
}

EventShopTable::EventShopTable(const Table& table)
    : priceRare(table["priceRare"].FloatAbove(0)),
      priceEpic(table["priceEpic"].FloatAbove(0)),
      bots(table["bots"].Map(ReadBot)),
      songs(table["songs"].Map(ReadSong)),
      packCurrenciesBig(ReadPacks(table, "packCurrenciesBig")),
      packCurrenciesSmall(ReadPacks(table, "packCurrenciesSmall")) {}

}  // namespace redoubt
