#include "menu/events/shop/EventShopTable.h"

#include "engine/core/AppState.h"

namespace redoubt {

namespace {

EventShopTable::Bot ReadBot(const Table& row) {
    return {row["bot"].Enum<TypeBot>(), row["price"].Float(), row["lab"].Enum<LabCategory>()};
}

EventShopTable::Song ReadSong(const Table& row) {
    return {row["song"].Enum<TypeSong>(), row["price"].Float()};
}

CurrencyPackConfig ReadPack(const Table& row) {
    return {row["currency"].Enum<CurrencyType>(), row["amount"].Float(), row["price"].Float(),
            row["picture"].Text()};
}

}  // namespace

const EventShopTable& EventShopTable::Shared() {
    const EventShopTable* loaded = FindAppState<EventShopTable>();
    return loaded ? *loaded : MakeAppState<EventShopTable>(Table::Load("data/event_shop.json"));
}

EventShopTable::EventShopTable(const Table& table)
    : priceRare(table["priceRare"].Float()),
      priceEpic(table["priceEpic"].Float()),
      bots(table["bots"].Map(ReadBot)),
      songs(table["songs"].Map(ReadSong)),
      packCurrenciesBig(table["bigPacks"].Map(ReadPack)),
      packCurrenciesSmall(table["smallPacks"].Map(ReadPack)) {}

}  // namespace redoubt
