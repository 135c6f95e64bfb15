#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Checkpointer.h"
#include "engine/storage/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace redoubt {

/// The SQLite file behind `Preferences`. Whatever fails throws a `StorageError`.
class PreferenceDatabase {
public:
    /// Opens or creates the file and checks it. One that is damaged is left untouched: `DamagedDatabase`.
    explicit PreferenceDatabase(std::string path);
    /// The entries of a file that can't be opened to be written, as on a full disk. Nothing on the disk
    /// changes, and the log of the last commits is read too.
    static std::vector<std::pair<std::string, PreferenceValue>> ReadWithoutWriting(std::string path);

    /// The entries of a file that another process may be using, read as one more reader beside it. Nothing on
    /// the disk changes.
    static std::vector<std::pair<std::string, PreferenceValue>> ReadBesideAnother(std::string path);

    std::vector<std::pair<std::string, PreferenceValue>> ReadAll();
    /// Writes all of the changes or none. They then survive a crash of the game.
    void Write(std::span<const PreferenceChange> changes);
    /// Makes what was written survive a power cut too.
    void Sync();
    /// The bytes of a file that holds the same entries.
    std::string Snapshot();

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;
    struct OnlyToRead {};
    struct BesideAnother {};

    PreferenceDatabase(std::string path, OnlyToRead);
    PreferenceDatabase(std::string path, BesideAnother);

    void CheckIntegrity();
    void Write(const PreferenceChange& change);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int result);

    std::string path_;
    std::unique_ptr<sqlite3, Release> connection_;
    Statement put_;
    Statement remove_;
    // Last, so that its thread has stopped and its connection closed when this one closes.
    std::optional<Checkpointer> checkpointer_;
};

}  // namespace redoubt
