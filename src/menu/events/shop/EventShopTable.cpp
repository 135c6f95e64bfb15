#include "menu/events/shop/EventShopTable.h"

#include "engine/core/AppState.h"
#include "engine/core/TableReaders.h"

namespace redoubt {

namespace {

EventShopTable::Bot ReadBot(const Table& row) {
    return {row["typeBot"].Enum<TypeBot>(), row["priceBadeges"].Float(),
            row["labCategory"].Enum<LabCategory>()};
}

EventShopTable::Song ReadSong(const Table& row) {
    return {row["typeSong"].Enum<TypeSong>(), row["priceBadeges"].Float()};
}

std::vector<CurrencyPackConfig> ReadPacks(const Table& shop, std::string_view shelf) {
    return shop[shelf].Map([&shop](const Table& row) {
        const Table config = shop[row["config"].Text()];
        return CurrencyPackConfig{row["currencyType"].Enum<CurrencyType>(), config["amount"].Float(),
                                  config["badgePrice"].Float(), row["picture"].Text()};
    });
}

}  // namespace

REGISTER_TABLE(EventShopTable::kTable, EventShopTable);

const EventShopTable& EventShopTable::Shared() {
    const EventShopTable* loaded = FindAppState<EventShopTable>();
    return loaded ? *loaded : MakeAppState<EventShopTable>(Table::Load(EventShopTable::kTable));
}

EventShopTable::EventShopTable(const Table& table)
    : priceRare(table["priceRare"].Float()),
      priceEpic(table["priceEpic"].Float()),
      bots(table["bots"].Map(ReadBot)),
      songs(table["songs"].Map(ReadSong)),
      packCurrenciesBig(ReadPacks(table, "packCurrenciesBig")),
      packCurrenciesSmall(ReadPacks(table, "packCurrenciesSmall")) {}

}  // namespace redoubt
