/*
 * Keeps a table of readers by file name and judges a file's bytes with its reader, or as JSON when
 * it has none.
 */
#include "engine/storage/SavedFiles.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace redoubt {
namespace {

// Built on first use, so a `Register` that runs during static initialization finds it ready.
std::map<std::string, SavedFiles::Reader, std::less<>>& Readers() {
    static std::map<std::string, SavedFiles::Reader, std::less<>> readers;
    return readers;
}

}  // namespace

bool SavedFiles::Register(std::string_view name, Reader readsWhole) {
    Readers().insert_or_assign(std::string(name), readsWhole);
    return true;
}

bool SavedFiles::IsSound(std::string_view name, std::string_view bytes) {
    const auto reader = Readers().find(name);
    return reader != Readers().end() ? reader->second(bytes) : nlohmann::json::accept(bytes);
}

}  // namespace redoubt
