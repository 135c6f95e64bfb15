/*
 * Pairs asset and folder names with reading functions, in a map that static initialisers fill, and
 * stores what the readings made under each asset's name. CheckAll runs the readers; `Records` asks
 * Find first and hands a fresh reading to Keep, so a later call gets the stored one. Records are
 * held as `const void`, with their `type_info` beside them to check the cast back.
 */
#include "engine/core/TableReaders.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"

namespace redoubt {
namespace {

/// Filled before `main`, by the files that read the tables.
std::map<std::string, TableReaders::Reader, std::less<>>& Registered() {
    // Built on the first call, so it exists whichever file's static initialiser registers first.
    static std::map<std::string, TableReaders::Reader, std::less<>> readers;
    return readers;
}

/// What the run has read of each asset.
struct KeptRecords {
    struct Kept {
        std::shared_ptr<const void> records;
        const std::type_info* type;
    };
    std::map<std::string, Kept, std::less<>> byAsset;
};

}  // namespace

bool TableReaders::Add(std::string_view asset, Reader reader) {
    return Registered().emplace(asset, reader).second;
}

void TableReaders::CheckAll() {
    for (const std::string& asset : Assets::List("data", ".json")) {
        // Matches the full name, so a folder's entry doesn't cover a table in "data/".
        if (!Registered().contains(asset)) throw AssetError(asset, "is read by nothing");
    }
    for (const auto& [name, read] : Registered()) {
        // A name without a final slash is read even if no listing has it, so a missing file
        // reaches the loader.
        for (const std::string& asset :
             name.ends_with('/') ? Assets::List(name, ".json") : std::vector{name}) {
            read(asset);
        }
    }
}

const void* TableReaders::Find(std::string_view asset, const std::type_info& type) {
    const auto& byAsset = AppState<KeptRecords>().byAsset;
    const auto kept = byAsset.find(asset);
    if (kept == byAsset.end()) return nullptr;
    if (*kept->second.type != type)
        throw std::logic_error(std::string(asset) + " is read into two kinds of record");
    return kept->second.records.get();
}

const void* TableReaders::Keep(std::string_view asset, std::shared_ptr<const void> records,
                               const std::type_info& type) {
    // Taken before the move empties `records`; the map's shared pointer then keeps the address
    // valid.
    const void* kept = records.get();
    AppState<KeptRecords>().byAsset.emplace(asset, KeptRecords::Kept{std::move(records), &type});
    return kept;
}

}  // namespace redoubt
