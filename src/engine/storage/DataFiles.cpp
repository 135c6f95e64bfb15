/*
 * Serves reads and writes of whole files from two pieces of app state: the save's files as the
 * game has them, and a queue of changes that still have to reach the disk. Queue updates both, and
 * WriteChanges later drains the queue in order. Only AppendLine, when there is a folder, goes
 * straight to the disk.
 */
#include "engine/storage/DataFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SavedFiles.h"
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

/// The files of the save as the game has them, changes included.
struct SavedImages {
    std::map<std::string, std::string, std::less<>> files;
};

// A name stands in the queue at most once, at the place of its latest change: writing a, b and a
// again leaves b, then a. The bytes are copied into the image, as the queue still needs them.
void Queue(std::string_view name, std::optional<std::string> bytes) {
    if (SavedFiles::IsSaved(name)) {
        auto& files = AppState<SavedImages>().files;
        if (bytes) {
            files.insert_or_assign(std::string(name), *bytes);
        } else if (const auto image = files.find(name); image != files.end()) {
            files.erase(image);
        }
    }
    auto& changes = AppState<FileChanges>();
    std::erase_if(changes, [&](const FileChange& change) { return change.name == name; });
    changes.push_back({std::string(name), std::move(bytes)});
}

}  // namespace

std::optional<std::string> DataFiles::Read(std::string_view name) {
    if (SavedFiles::IsSaved(name)) {
        const auto& files = AppState<SavedImages>().files;
        const auto image = files.find(name);
        // A saved file that the image lacks counts as missing, whatever the disk holds.
        return image != files.end() ? std::optional(image->second) : std::nullopt;
    }
    const auto& changes = AppState<FileChanges>();
    const auto pending = std::ranges::find(changes, name, &FileChange::name);
    // A queued deletion answers with nothing here, rather than falling through to the old file on
    // the disk.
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

// Counts up to the first number that is free or already holds the same text. With another text in
// damaged-1, the bytes go to damaged-2, and a second call with them finds that copy and writes
// nothing. Read sees queued changes too, so two texts kept in one frame get different numbers.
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
        // With a limit of 100, a file of 94 bytes still takes a line of 6, and one of 95 is
        // renamed first, replacing an earlier ".old". A missing file is never renamed, even for a
        // line longer than the limit.
        const bool isFull = folder->Exists(name) && folder->SizeOf(name) + bytes.size() > mostBytes;
        if (isFull) folder->Rename(name, fmt::format("{}.old", name));
        folder->Append(name, bytes);
    } catch (const StorageError& error) {
        Log::Error(error.what());
    }
}

void DataFiles::Load(std::map<std::string, std::string> savedFiles) {
    AppState<SavedImages>().files = {std::make_move_iterator(savedFiles.begin()),
                                     std::make_move_iterator(savedFiles.end())};
}

bool DataFiles::HasChanges() {
    return !AppState<FileChanges>().empty();
}

void DataFiles::WriteChanges(const SaveFolder& save) {
    auto& changes = AppState<FileChanges>();
    // A change leaves the queue only once it is written, so if WriteFile throws, that one and
    // those behind it remain for the next call.
    for (; !changes.empty(); changes.erase(changes.begin()))
        save.WriteFile(changes.front().name, changes.front().bytes);
}

void DataFiles::QueueWhatTheDiskLost(const DataFolder& folder) {
    const auto& files = AppState<SavedImages>().files;
    for (const auto& [name, bytes] : files) {
        // A file missing from the disk also differs. Queue then assigns to a key that the map
        // already has, which leaves this loop's iterators valid.
        if (folder.Read(name) != bytes) Queue(name, bytes);
    }
    for (const std::string& name : folder.NamesEndingIn(SavedFiles::kEnding)) {
        if (!files.contains(name)) Queue(name, std::nullopt);
    }
}

}  // namespace redoubt
