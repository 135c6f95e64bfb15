#include "engine/storage/DataFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

struct FileChange {
    std::string name;
    std::optional<std::string> bytes;  // Empty for a deletion.
};

/// Oldest first, so that a text is kept aside before the write that replaces it.
using FileChanges = std::vector<FileChange>;

void Queue(std::string_view name, std::optional<std::string> bytes) {
    auto& changes = AppState<FileChanges>();
    std::erase_if(changes, [&](const FileChange& change) { return change.name == name; });
    changes.push_back({std::string(name), std::move(bytes)});
}

}  // namespace

std::optional<std::string> DataFiles::Read(std::string_view name) {
    const auto& changes = AppState<FileChanges>();
    const auto pending = std::ranges::find(changes, name, &FileChange::name);
    if (pending != changes.end()) return pending->bytes;
    const DataFolder* folder = Storage::Folder();
    return folder ? folder->Read(name) : std::nullopt;
}

void DataFiles::Write(std::string_view name, std::string bytes) {
    Queue(name, std::move(bytes));
}

void DataFiles::Delete(std::string_view name) {
    Queue(name, std::nullopt);
}

void DataFiles::KeepAside(std::string_view name, std::string bytes) {
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", name, number);
        const std::optional<std::string> kept = Read(aside);
        if (kept == bytes) return;
        if (!kept) return Write(aside, std::move(bytes));
    }
}

void DataFiles::AppendLine(std::string_view name, std::string_view line, std::size_t mostBytes) {
    const std::string bytes = fmt::format("{}\n", line);
    const DataFolder* folder = Storage::Folder();
    if (!folder) return Write(name, Read(name).value_or("") + bytes);
    try {
        const bool isFull = folder->Exists(name) && folder->SizeOf(name) + bytes.size() > mostBytes;
        if (isFull) folder->Rename(name, fmt::format("{}.old", name));
        folder->Append(name, bytes);
    } catch (const StorageError& error) {
        Log::Error(error.what());
    }
}

bool DataFiles::HasChanges() {
    return !AppState<FileChanges>().empty();
}

void DataFiles::WriteChanges(const DataFolder& folder) {
    auto& changes = AppState<FileChanges>();
    for (; !changes.empty(); changes.erase(changes.begin())) {
        const auto& [name, bytes] = changes.front();
        if (bytes) {
            folder.Replace(name, *bytes);
        } else {
            folder.Remove(name);
        }
    }
}

}  // namespace redoubt
