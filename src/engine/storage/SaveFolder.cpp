#include "engine/storage/SaveFolder.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

const std::string kDatabase = "preferences.db";
const std::string kSavedFile = ".json";
const std::string kLastGood = ".last-good";

}  // namespace

std::vector<std::pair<std::string, PreferenceValue>> SaveFolder::ReadBesideAnother(const std::string& path) {
    return PreferenceDatabase::ReadBesideAnother(path + "/" + kDatabase);
}

SaveFolder::SaveFolder(std::string path) : folder_(std::move(path)) {
    try {
        Open();
    } catch (const StorageError& error) {
        // As a rule a full disk: the game plays on what is there, and writes it once there is room.
        Log::Error(error.what());
        database_.reset();
    }
}

void SaveFolder::Open() {
    if (!TryOpenDatabase() || !AreFilesSound()) recovery_ = Recover();
    try {
        TakeLastGoodCopy();
    } catch (const StorageError& error) {
        Log::Error(error.what());  // An older copy still serves.
    }
}

bool SaveFolder::TryToWrite() {
    try {
        database_.emplace(folder_.PathOf(kDatabase));
        return true;
    } catch (const StorageError&) {
        database_.reset();
        return false;
    }
}

std::vector<std::pair<std::string, PreferenceValue>> SaveFolder::ReadAll() {
    if (database_) return database_->ReadAll();
    if (!folder_.Exists(kDatabase)) return {};
    return PreferenceDatabase::ReadWithoutWriting(folder_.PathOf(kDatabase));
}

bool SaveFolder::TryOpenDatabase() {
    // SQLite would take a file that was cut to nothing for a new database.
    const bool isEmptied = folder_.Exists(kDatabase) && folder_.SizeOf(kDatabase) == 0;
    if (isEmptied && folder_.Exists(kDatabase + kLastGood)) return false;
    try {
        database_.emplace(folder_.PathOf(kDatabase));
        return true;
    } catch (const DamagedDatabase& error) {
        Log::Error(error.what());
        return false;
    }
}

// A file that was never written is not damaged; one cut short, or emptied, is.
bool SaveFolder::AreFilesSound() const {
    for (const std::string& name : folder_.NamesEndingIn(kSavedFile)) {
        if (!IsSoundFile(name)) {
            Log::Error(fmt::format("{} is damaged", folder_.PathOf(name)));
            return false;
        }
    }
    return true;
}

bool SaveFolder::IsSoundFile(const std::string& name) const {
    const std::optional<std::string> bytes = folder_.Read(name);
    return bytes && nlohmann::json::accept(*bytes);
}

StorageNotice SaveFolder::Recover() {
    database_.reset();
    if (const std::optional<std::string> copy = folder_.Read(kDatabase + kLastGood)) {
        SetDatabaseAside();
        RestoreFiles();
        folder_.Replace(kDatabase, *copy);
        if (TryOpenDatabase()) return StorageNotice::SaveRestored;
    }
    SetDatabaseAside();
    SetFilesAside();
    folder_.Remove(kDatabase);
    database_.emplace(folder_.PathOf(kDatabase));
    return StorageNotice::SaveLost;
}

// The damaged file stays in place until it is replaced, so a start that fails halfway tries again.
void SaveFolder::SetDatabaseAside() {
    const std::string aside = CopyAside(kDatabase);
    if (folder_.Exists(kDatabase + "-wal")) folder_.Rename(kDatabase + "-wal", aside + "-wal");
    folder_.Remove(kDatabase + "-shm");
    Log::Error(fmt::format("the damaged save is kept as {}", folder_.PathOf(aside)));
}

std::string SaveFolder::CopyAside(const std::string& name) {
    std::string aside;
    for (int number = 1; aside.empty() || folder_.Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", name, number);
    }
    folder_.Replace(aside, folder_.Read(name).value_or(""));
    return aside;
}

// The files go back with the preferences, or they would record claims whose rewards are gone.
void SaveFolder::RestoreFiles() {
    for (const std::string& name : folder_.NamesEndingIn(kSavedFile)) {
        const std::optional<std::string> copy = folder_.Read(name + kLastGood);
        if (copy == folder_.Read(name)) continue;
        CopyAside(name);
        if (copy && IsSoundFile(name + kLastGood)) {
            folder_.Replace(name, *copy);
        } else {
            folder_.Remove(name);
        }
    }
}

// Without the preferences, the files would record claims that nothing else remembers.
void SaveFolder::SetFilesAside() {
    for (const std::string& name : folder_.NamesEndingIn(kSavedFile)) {
        CopyAside(name);
        folder_.Remove(name);
    }
}

void SaveFolder::TakeLastGoodCopy() {
    folder_.Replace(kDatabase + kLastGood, database_->Snapshot());
    for (const std::string& name : folder_.NamesEndingIn(kSavedFile)) {
        const std::optional<std::string> bytes = folder_.Read(name);
        if (bytes && bytes != folder_.Read(name + kLastGood)) folder_.Replace(name + kLastGood, *bytes);
    }
    for (const std::string& copy : folder_.NamesEndingIn(kSavedFile + kLastGood)) {
        if (!folder_.Exists(copy.substr(0, copy.size() - kLastGood.size()))) folder_.Remove(copy);
    }
}

}  // namespace redoubt
