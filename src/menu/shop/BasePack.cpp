#include "menu/shop/BasePack.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"

namespace redoubt {
namespace {

constexpr std::string_view kShopTable = "data/shop.json";

struct ShopTable {
    const Table packs = Table::Load(kShopTable);
};

/// The packs are named by the shop's layout, which reads each of them as it is shown.
void ReadEveryPack(const Table& packs) {
    for (const auto& [key, row] : packs.Members()) BasePack(CurrencyType::GEM, row);
}

REGISTER_TABLE(kShopTable, ReadEveryPack);

}  // namespace

BasePack::BasePack(CurrencyType type, std::string_view key)
    : BasePack(type, AppState<ShopTable>().packs[key]) {}

BasePack::BasePack(CurrencyType type, const Table& row) : currencyType(type) {
    amount = row["amount"].Int();
    if (row.Has("price")) price = row["price"].Int();
    row.Require(amount > 0, "must give something");
}

}  // namespace redoubt
