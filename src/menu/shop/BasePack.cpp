#include "menu/shop/BasePack.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/Failures.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/Layout.h"

namespace redoubt {
namespace {

constexpr std::string_view kShopTable = "data/shop.json";

struct PackRow {
    int amount;
    /// 0 for a free offer.
    int price;
};

/// The packs are named by the shop's layout, which reads each of them as it is shown: every pack that it
/// names has a row, and every row is named.
std::map<std::string, PackRow, std::less<>> ReadEveryPack(const Table& packs) {
    const std::set<std::string> named = Layout::ValuesWritten("include", "basePack");
    packs.RequireKeysAmong(named, "packs that the shop's layouts name");
    std::map<std::string, PackRow, std::less<>> rows;
    for (const std::string& key : named) {
        const Table row = packs[key];
        rows[key] = {row["amount"].IntAtLeast(1), row.Has("price") ? row["price"].IntAtLeast(1) : 0};
    }
    return rows;
}

REGISTER_TABLE(kShopTable, ReadEveryPack);

}  // namespace

BasePack::BasePack(CurrencyType type, std::string_view key) : currencyType(type) {
    const auto& rows = TableReaders::Records(kShopTable, ReadEveryPack);
    const auto row = rows.find(key);
    if (row == rows.end()) throw AssetError(kShopTable, "has no pack " + std::string(key));
    amount = row->second.amount;
    price = row->second.price;
}

}  // namespace redoubt
