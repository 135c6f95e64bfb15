#include "menu/shop/BasePack.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"

namespace redoubt {
namespace {

struct ShopTable {
    const Table packs = Table::Load("data/shop.json");
};

}  // namespace

BasePack BasePack::Named(std::string_view key) {
    const Table row = AppState<ShopTable>().packs[key];
    const BasePack pack{row["amount"].Int(), row.Has("price") ? row["price"].Int() : 0};
    row.Require(pack.amount > 0, "must give something");
    return pack;
}

}  // namespace redoubt
