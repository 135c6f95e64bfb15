#include "engine/storage/Storage.h"

#include <fmt/core.h>

#include <optional>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceDatabase.h"
#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

const std::string kDatabase = "preferences.db";
const std::string kLastGoodCopy = "preferences.db.last-good";

/// An open data folder whose database is sound.
struct Save {
    explicit Save(std::string path) : folder(std::move(path)) {
        if (!TryOpenDatabase()) notices.push_back(Recover());
        TakeLastGoodCopy();
    }

    bool TryOpenDatabase() {
        // SQLite would take a file that was cut to nothing for a new database.
        if (folder.Exists(kDatabase) && folder.SizeOf(kDatabase) == 0 && folder.Exists(kLastGoodCopy)) {
            return false;
        }
        try {
            database.emplace(folder.PathOf(kDatabase));
            return true;
        } catch (const DamagedDatabase& error) {
            Log::Error(error.what());
            return false;
        }
    }

    StorageNotice Recover() {
        const std::optional<std::string> copy = folder.Read(kLastGoodCopy);
        if (copy && !copy->empty()) {
            SetDatabaseAside();
            folder.Replace(kDatabase, *copy);
            if (TryOpenDatabase()) return StorageNotice::SaveRestored;
        }
        SetDatabaseAside();
        folder.Remove(kDatabase);
        database.emplace(folder.PathOf(kDatabase));
        return StorageNotice::SaveLost;
    }

    /// The damaged file stays in place until it is replaced, so a start that fails halfway tries again.
    void SetDatabaseAside() {
        std::string aside;
        for (int number = 1; aside.empty() || folder.Exists(aside); ++number) {
            aside = fmt::format("{}.damaged-{}", kDatabase, number);
        }
        folder.Replace(aside, folder.Read(kDatabase).value_or(""));
        if (folder.Exists(kDatabase + "-wal")) folder.Rename(kDatabase + "-wal", aside + "-wal");
        folder.Remove(kDatabase + "-shm");
        Log::Error(fmt::format("the damaged save is kept as {}", folder.PathOf(aside)));
    }

    void TakeLastGoodCopy() {
        try {
            folder.Replace(kLastGoodCopy, database->Snapshot());
        } catch (const StorageError& error) {
            Log::Error(error.what());  // An older copy still serves.
        }
    }

    DataFolder folder;
    std::optional<PreferenceDatabase> database;
    std::vector<StorageNotice> notices;
    bool isFailing = false;
};

}  // namespace

void Storage::Open(const std::string& path) {
    auto& save = MakeAppState<Save>(path.empty() ? DataFolder::DefaultPath() : path);
    for (auto& [key, value] : save.database->ReadAll()) Preferences::Load(std::move(key), std::move(value));
}

const DataFolder* Storage::Folder() {
    const Save* save = FindAppState<Save>();
    return save ? &save->folder : nullptr;
}

bool Storage::Commit() {
    Save* save = FindAppState<Save>();
    if (!save) return true;
    try {
        if (const auto changes = Preferences::Changes(); !changes.empty()) {
            save->database->Write(changes);
            Preferences::ForgetChanges();
        }
        if (DataFiles::HasChanges()) {
            save->database->Sync();
            DataFiles::WriteChanges(save->folder);
        }
    } catch (const StorageError& error) {
        if (std::exchange(save->isFailing, true)) return false;
        Log::Error(error.what());
        save->notices.push_back(StorageNotice::SavingFailed);
        return false;
    }
    if (std::exchange(save->isFailing, false)) save->notices.push_back(StorageNotice::SavingResumed);
    return true;
}

std::vector<StorageNotice> Storage::TakeNotices() {
    Save* save = FindAppState<Save>();
    return save ? std::exchange(save->notices, {}) : std::vector<StorageNotice>();
}

}  // namespace redoubt
