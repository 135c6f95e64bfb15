#include "engine/storage/PreferenceDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/storage/Connection.h"
#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(std::string path) : path_(std::move(path)) {
    sqlite3* connection = nullptr;
    const int opened = OpenConnection(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &connection);
    connection_.reset(connection);
    Check(opened);

    // Closing folds the log into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    put_ = Prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    remove_ = Prepare("DELETE FROM preferences WHERE key = ?");
    checkpointer_.emplace(connection, path_);
}

// A file that is not being written reads as it is, without the files beside it that take room on the disk.
// Its log is read into memory: a game that was stopped may have left commits there.
PreferenceDatabase::PreferenceDatabase(std::string path, OnlyToRead) : path_(std::move(path)) {
    std::error_code missing;
    const bool hasLog = std::filesystem::file_size(path_ + "-wal", missing) > 0 && !missing;
    sqlite3* connection = nullptr;
    const std::string uri = "file:" + path_ + (hasLog ? "?mode=ro" : "?immutable=1");
    const int opened = OpenConnection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &connection);
    connection_.reset(connection);
    Check(opened);
    if (hasLog) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

// Unlike the reading above, this takes no lock that would stand in the way of the process that writes.
PreferenceDatabase::PreferenceDatabase(std::string path, BesideAnother) : path_(std::move(path)) {
    sqlite3* connection = nullptr;
    const std::string uri = "file:" + path_ + "?mode=ro";
    const int opened =
        sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    Check(opened);
}

std::vector<std::pair<std::string, PreferenceValue>> PreferenceDatabase::ReadBesideAnother(std::string path) {
    return PreferenceDatabase(std::move(path), BesideAnother{}).ReadAll();
}

std::vector<std::pair<std::string, PreferenceValue>> PreferenceDatabase::ReadWithoutWriting(
    std::string path) {
    return PreferenceDatabase(std::move(path), OnlyToRead{}).ReadAll();
}

std::vector<std::pair<std::string, PreferenceValue>> PreferenceDatabase::ReadAll() {
    std::vector<std::pair<std::string, PreferenceValue>> entries;
    const Statement select = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(select.get())) == SQLITE_ROW) {
        entries.emplace_back(TextAt(select.get(), 0), ValueAt(select.get(), 1));
    }
    return entries;
}

void PreferenceDatabase::Write(std::span<const PreferenceChange> changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const PreferenceChange& change : changes) Write(change);
        Execute("COMMIT");
    } catch (const StorageError&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Folding the log syncs it first. The checkpointer's thread would make this fold busy, so it waits for that
// one to end: files change seldom, and an error here is the caller's to hear.
void PreferenceDatabase::Sync() {
    const auto held = checkpointer_->Hold();
    Check(sqlite3_wal_checkpoint(connection_.get(), nullptr));
}

std::string PreferenceDatabase::Snapshot() {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(connection_.get(), "main", &size, 0);
    if (!bytes) throw StorageError(fmt::format("can't copy {}", path_));
    std::string snapshot(bytes, bytes + size);
    sqlite3_free(bytes);
    return snapshot;
}

void PreferenceDatabase::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    const std::string verdict = TextAt(check.get(), 0);
    if (verdict != "ok") throw DamagedDatabase(fmt::format("{}: {}", path_, verdict));
}

void PreferenceDatabase::Write(const PreferenceChange& change) {
    sqlite3_stmt* statement = change.value ? put_.get() : remove_.get();
    Check(Bind(statement, 1, change.key));
    if (change.value) std::visit([&](const auto& value) { Check(Bind(statement, 2, value)); }, *change.value);
    sqlite3_step(statement);
    Check(sqlite3_reset(statement));  // Answers with the step's result.
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PreferenceDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceDatabase::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string message = fmt::format("{}: {}", path_, sqlite3_errmsg(connection_.get()));
    // The statements are fixed, so a plain error means that the file's format or table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedDatabase(message);
    }
    throw StorageError(message);
}

void PreferenceDatabase::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void PreferenceDatabase::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace redoubt
