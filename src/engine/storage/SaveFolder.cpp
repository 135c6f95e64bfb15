#include "engine/storage/SaveFolder.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/storage/SavedFiles.h"
#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

const std::string kDatabase = "preferences.db";
const std::string kLastGood = ".last-good";
/// Marks a file that the game itself removed since the last start, as against one that went missing.
const std::string kRemoved = ".removed";
/// A copy written whole, and not yet in its place.
const std::string kStaged = ".staged";

}  // namespace

std::vector<std::pair<std::string, PreferenceValue>> SaveFolder::ReadBesideAnother(const std::string& path) {
    return PreferenceDatabase::ReadBesideAnother(path + "/" + kDatabase);
}

SaveFolder::SaveFolder(std::string path) : folder_(std::move(path)) {
    try {
        Open();
    } catch (const StorageError& error) {
        // As a rule a full disk: the game plays on what is there, and writes it once there is room. A damaged
        // save can't be mended without room either, so until then the game plays on its last good copy.
        Log::Error(error.what());
        database_.reset();
        isMending_ = isMending_ || !IsSoundToRead();
        if (isMending_)
            recovery_ = CanReadCopyOfDatabase() ? StorageNotice::SaveRestored : StorageNotice::SaveLost;
    }
}

void SaveFolder::Open() {
    isMending_ = !TryOpenDatabase() || !AreFilesSound();
    if (isMending_) recovery_ = Recover();
    isMending_ = false;
    try {
        TakeLastGoodCopy();
    } catch (const StorageError& error) {
        Log::Error(error.what());  // An older copy still serves.
    }
}

bool SaveFolder::TryToWrite() {
    try {
        if (isMending_) {
            Recover();
            isMending_ = false;
        } else {
            database_.emplace(folder_.PathOf(kDatabase));
        }
        return true;
    } catch (const StorageError&) {
        database_.reset();
        return false;
    }
}

std::vector<std::pair<std::string, PreferenceValue>> SaveFolder::ReadAll() {
    if (database_) return database_->ReadAll();
    if (isMending_) {
        if (recovery_ == StorageNotice::SaveLost) return {};
        return PreferenceDatabase::ReadWithoutWriting(folder_.PathOf(kDatabase + kLastGood));
    }
    if (!folder_.Exists(kDatabase)) return {};
    return PreferenceDatabase::ReadWithoutWriting(folder_.PathOf(kDatabase));
}

std::map<std::string, std::string> SaveFolder::ReadFiles() const {
    std::map<std::string, std::string> files;
    if (isMending_ && recovery_ == StorageNotice::SaveLost) return files;
    for (const std::string& name : SavedNames()) {
        std::optional<std::string> bytes = folder_.Read(isMending_ ? name + kLastGood : name);
        if (bytes && (!isMending_ || SavedFiles::IsSound(name, *bytes)))
            files.emplace(name, std::move(*bytes));
    }
    return files;
}

void SaveFolder::WriteFile(const std::string& name, const std::optional<std::string>& bytes) const {
    const bool isSaved = SavedFiles::IsSaved(name);
    if (bytes) {
        folder_.Replace(name, *bytes);
        if (isSaved) folder_.Remove(name + kRemoved);
    } else if (!isSaved) {
        folder_.Remove(name);
    } else if (folder_.Exists(name)) {
        folder_.Rename(name, name + kRemoved);  // Needs no room on the disk, and can't be half done.
    } else if (folder_.Exists(name + kLastGood)) {
        folder_.Replace(name + kRemoved, "");
    }
}

bool SaveFolder::TryOpenDatabase() {
    if (IsDatabaseLost()) return false;
    try {
        database_.emplace(folder_.PathOf(kDatabase));
        return true;
    } catch (const DamagedDatabase& error) {
        Log::Error(error.what());
        return false;
    }
}

// For a save that can't be opened to be written, as on a full disk.
bool SaveFolder::IsSoundToRead() const {
    if (IsDatabaseLost() || !AreFilesSound()) return false;
    return !folder_.Exists(kDatabase) || ReadsWhole(kDatabase);
}

// SQLite would take a file that is missing, or was cut to nothing, for a new database.
bool SaveFolder::IsDatabaseLost() const {
    return folder_.SizeOf(kDatabase) == 0 && folder_.Exists(kDatabase + kLastGood);
}

bool SaveFolder::ReadsWhole(const std::string& database) const {
    try {
        PreferenceDatabase::ReadWithoutWriting(folder_.PathOf(database));
        return true;
    } catch (const DamagedDatabase& error) {
        Log::Error(error.what());
        return false;
    }
}

// A file that was never written, or that the game removed, is not damaged; one that went missing since the
// last start kept a copy of it is, as is one that its reader can't take whole.
bool SaveFolder::AreFilesSound() const {
    for (const std::string& name : SavedNames()) {
        if (!IsSoundFile(name)) {
            Log::Error(fmt::format("{} is damaged", folder_.PathOf(name)));
            return false;
        }
    }
    return true;
}

bool SaveFolder::IsSoundFile(const std::string& name) const {
    const std::optional<std::string> bytes = folder_.Read(name);
    if (!bytes) return folder_.Exists(name + kRemoved) || !folder_.Exists(name + kLastGood);
    return SavedFiles::IsSound(name, *bytes);
}

bool SaveFolder::CanReadCopyOfDatabase() const {
    return folder_.Exists(kDatabase + kLastGood) && ReadsWhole(kDatabase + kLastGood);
}

/// The files that are there, that the last start kept a copy of, or that the game removed since.
std::vector<std::string> SaveFolder::SavedNames() const {
    std::set<std::string> names;
    for (const std::string& suffix : {std::string(), kLastGood, kRemoved}) {
        const std::string ending = std::string(SavedFiles::kEnding) + suffix;
        for (const std::string& name : folder_.NamesEndingIn(ending)) {
            names.insert(name.substr(0, name.size() - suffix.size()));
        }
    }
    return {names.begin(), names.end()};
}

// Each step can be taken again, so a start, or a later try, that fails halfway for lack of room goes on from
// where it stopped.
StorageNotice SaveFolder::Recover() {
    database_.reset();
    if (const std::optional<std::string> copy = folder_.Read(kDatabase + kLastGood)) {
        if (folder_.Read(kDatabase) != copy || folder_.Exists(kDatabase + "-wal")) SetDatabaseAside();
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
    if (folder_.Exists(kDatabase) || folder_.Exists(kDatabase + "-wal")) {
        const std::string aside = CopyAside(kDatabase);
        if (folder_.Exists(kDatabase + "-wal")) folder_.Rename(kDatabase + "-wal", aside + "-wal");
    }
    folder_.Remove(kDatabase + "-shm");
}

/// A copy that holds the same bytes already serves.
std::string SaveFolder::CopyAside(const std::string& name) {
    const std::string bytes = folder_.Read(name).value_or("");
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", name, number);
        const std::optional<std::string> kept = folder_.Read(aside);
        if (kept == bytes) return aside;
        if (kept) continue;
        folder_.Replace(aside, bytes);
        Log::Error(fmt::format("{} is kept aside as {}", name, folder_.PathOf(aside)));
        return aside;
    }
}

// The files go back with the preferences, or they would record claims whose rewards are gone.
void SaveFolder::RestoreFiles() {
    for (const std::string& name : SavedNames()) {
        const std::optional<std::string> copy = folder_.Read(name + kLastGood);
        const std::optional<std::string> current = folder_.Read(name);
        if (copy == current) continue;
        if (current) CopyAside(name);
        if (copy && SavedFiles::IsSound(name, *copy)) {
            folder_.Replace(name, *copy);
        } else {
            folder_.Remove(name);
        }
    }
}

// Without the preferences, the files would record claims that nothing else remembers.
void SaveFolder::SetFilesAside() {
    for (const std::string& name : folder_.NamesEndingIn(SavedFiles::kEnding)) {
        CopyAside(name);
        folder_.Remove(name);
    }
}

// Every copy is written aside before any of them takes its place, so that a disk with room for some of them
// leaves the copies of the last start together, not a database of one start with the files of another. The
// copy of a removed file goes before the mark that says the game removed it, so that a crash between the two
// leaves nothing that reads as damaged.
void SaveFolder::TakeLastGoodCopy() {
    std::vector<std::pair<std::string, std::string>> copies{{kDatabase + kLastGood, database_->Snapshot()}};
    const std::vector<std::string> names = SavedNames();
    for (const std::string& name : names) {
        const std::optional<std::string> bytes = folder_.Read(name);
        if (bytes && bytes != folder_.Read(name + kLastGood)) copies.emplace_back(name + kLastGood, *bytes);
    }
    try {
        for (const auto& [copy, bytes] : copies) folder_.Replace(copy + kStaged, bytes);
    } catch (const StorageError&) {
        for (const auto& [copy, bytes] : copies) folder_.Remove(copy + kStaged);
        throw;
    }
    for (const auto& [copy, bytes] : copies) folder_.Rename(copy + kStaged, copy);
    for (const std::string& name : names) {
        if (!folder_.Exists(name)) folder_.Remove(name + kLastGood);
        folder_.Remove(name + kRemoved);
    }
}

}  // namespace redoubt
