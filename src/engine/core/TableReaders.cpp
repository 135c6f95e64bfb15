#include "engine/core/TableReaders.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Failures.h"

namespace redoubt {
namespace {

/// Filled before `main`, by the files that read the tables.
std::map<std::string, TableReaders::Reader, std::less<>>& Registered() {
    static std::map<std::string, TableReaders::Reader, std::less<>> readers;
    return readers;
}

}  // namespace

bool TableReaders::Add(std::string_view asset, Reader reader) {
    return Registered().emplace(asset, reader).second;
}

void TableReaders::CheckAll() {
    for (const std::string& asset : Assets::List("data", ".json")) {
        if (!Registered().contains(asset)) throw AssetError(asset, "is read by nothing");
    }
    for (const auto& [name, read] : Registered()) {
        for (const std::string& asset :
             name.ends_with('/') ? Assets::List(name, ".json") : std::vector{name}) {
            const Table table = Table::Load(asset);
            read(table);
            table.RequireAllRead();
        }
    }
}

}  // namespace redoubt
