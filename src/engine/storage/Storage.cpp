/*
 * Ties the save folder on disk to the preferences and data files in memory. `Open` loads both from
 * the folder, and `Commit` writes back what changed since. A failure leaves the game running: it
 * becomes a notice for `TakeNotices`, and the next `Commit` tries again.
 */
#include "engine/storage/Storage.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

struct Save : SaveFolder {
    using SaveFolder::SaveFolder;

    std::vector<StorageNotice> notices;
    bool isFailing = false;
};

}  // namespace

void Storage::Open(const std::string& path) {
    auto& save = MakeAppState<Save>(path.empty() ? DataFolder::DefaultPath() : path);
    if (const auto recovery = save.Recovery()) save.notices.push_back(*recovery);
    for (auto& [key, value] : save.ReadAll()) Preferences::Load(std::move(key), std::move(value));
    DataFiles::Load(save.ReadFiles());
    // The folder opens even when it can't be written, so the failure is noted here and `Commit`
    // later tries to open it for writing.
    if (!save.IsWritable()) {
        save.notices.push_back(StorageNotice::SavingFailed);
        save.isFailing = true;
    }
}

// Works without an open save. A missing key, a value that isn't text and a failed read all give
// `nullopt`.
std::optional<std::string> Storage::PeekText(const std::string& path, std::string_view key) {
    const std::string folder = path.empty() ? DataFolder::DefaultPath() : path;
    try {
        for (auto& [name, value] : SaveFolder::ReadBesideAnother(folder)) {
            if (auto* text = std::get_if<std::string>(&value); text && name == key) return std::move(*text);
        }
    } catch (const StorageError& error) {
        Log::Warning(error.what());
    }
    return std::nullopt;
}

const DataFolder* Storage::Folder() {
    const Save* save = FindAppState<Save>();
    return save ? &save->Folder() : nullptr;
}

bool Storage::Commit() {
    Save* save = FindAppState<Save>();
    if (!save) return true;
    // The changes wait in memory, all of them, since the last commit that succeeded.
    if (!save->IsWritable() && !save->TryToWrite()) return false;
    try {
        if (const auto changes = Preferences::Changes(); !changes.empty()) {
            save->Database().Write(changes);
            // Reached only once the transaction is committed; if `Write` throws, the changes stay
            // queued.
            Preferences::ForgetChanges();
        }
        if (DataFiles::HasChanges()) {
            // The preferences must be safe from a power cut before the files change, or the files
            // could record claims whose rewards are lost.
            save->Database().Sync();
            DataFiles::WriteChanges(*save);
        }
    } catch (const StorageError& error) {
        // Only the first failure in a row is logged and noticed. Three failed commits and then a
        // good one give one `SavingFailed` and one `SavingResumed`.
        if (std::exchange(save->isFailing, true)) return false;
        Log::Error(error.what());
        save->notices.push_back(StorageNotice::SavingFailed);
        return false;
    }
    if (std::exchange(save->isFailing, false)) save->notices.push_back(StorageNotice::SavingResumed);
    return true;
}

bool Storage::Close() {
    try {
        if (const Save* save = FindAppState<Save>()) DataFiles::QueueWhatTheDiskLost(save->Folder());
    } catch (const StorageError& error) {
        Log::Error(error.what());  // What the game changed itself is committed all the same.
    }
    return Commit();
}

bool Storage::IsFailing() {
    const Save* save = FindAppState<Save>();
    return save && save->isFailing;
}

std::vector<StorageNotice> Storage::TakeNotices() {
    Save* save = FindAppState<Save>();
    // Leaves the list empty, so each notice is handed out once.
    return save ? std::exchange(save->notices, {}) : std::vector<StorageNotice>();
}

}  // namespace redoubt
