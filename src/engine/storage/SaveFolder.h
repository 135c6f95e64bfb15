#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceDatabase.h"
#include "engine/storage/Storage.h"

namespace redoubt {

/// A data folder whose save is sound. Opening it copies the save as "*.last-good"; a damaged one is first
/// set aside as "*.damaged-<n>" and the previous copy put in its place. The save is its database and its
/// JSON files, put back together, since each records what the others paid for.
class SaveFolder {
public:
    explicit SaveFolder(std::string path);
    /// The entries of the save in a folder that another copy of the game may have open, read beside it.
    static std::vector<std::pair<std::string, PreferenceValue>> ReadBesideAnother(const std::string& path);

    const DataFolder& Folder() const { return folder_; }
    /// Only while `IsWritable`.
    PreferenceDatabase& Database() { return *database_; }
    /// False when the disk had no room to open the save; it is then read as it is.
    bool IsWritable() const { return database_.has_value(); }
    /// Tries to open the save to write it, once the disk may have room again. A damaged save that had no
    /// room to be mended is mended first.
    bool TryToWrite();
    /// What the game plays on: the save, or its last good copy while a damaged save waits for room.
    std::vector<std::pair<std::string, PreferenceValue>> ReadAll();
    /// The files of the save by name, read as `ReadAll` reads the preferences.
    std::map<std::string, std::string> ReadFiles() const;
    /// Replaces a file, or removes it when there are no bytes.
    void WriteFile(const std::string& name, const std::optional<std::string>& bytes) const;
    /// What became of the save, if it was damaged.
    std::optional<StorageNotice> Recovery() const { return recovery_; }

private:
    void Open();
    bool TryOpenDatabase();
    bool IsSoundToRead() const;
    bool IsDatabaseLost() const;
    /// Whether that database of the folder reads whole; one that doesn't is logged.
    bool ReadsWhole(const std::string& database) const;
    bool AreFilesSound() const;
    bool IsSoundFile(const std::string& name) const;
    bool CanReadCopyOfDatabase() const;
    std::vector<std::string> SavedNames() const;
    StorageNotice Recover();
    void SetDatabaseAside();
    std::string CopyAside(const std::string& name);
    void RestoreFiles();
    void SetFilesAside();
    void TakeLastGoodCopy();

    DataFolder folder_;
    std::optional<PreferenceDatabase> database_;
    std::optional<StorageNotice> recovery_;
    /// The save is damaged and not mended yet: the game plays on its last good copy.
    bool isMending_ = false;
};

}  // namespace redoubt
