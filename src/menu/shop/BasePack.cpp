#include "menu/shop/BasePack.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"

namespace redoubt {
namespace {

struct ShopTable {
    const Table packs = Table::Load("data/shop.json");
};

}  // namespace

BasePack::BasePack(CurrencyType type, std::string_view key) : currencyType(type) {
    const Table row = AppState<ShopTable>().packs[key];
    amount = row["amount"].Int();
    if (row.Has("price")) price = row["price"].Int();
    row.Require(amount > 0, "must give something");
}

}  // namespace redoubt
