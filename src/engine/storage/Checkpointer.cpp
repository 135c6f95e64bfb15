#include "engine/storage/Checkpointer.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Connection.h"
#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

/// About where SQLite would fold by itself: long enough that a fold is seldom, short enough that it is quick.
constexpr int kFoldAfterPages = 1000;
/// The log starts over only at a commit that finds it all folded, which never happens while commits come
/// faster than folds end: back to back, as in the tools, or on a disk slower than the frames. Past this
/// length, a commit waits for a fold of the rest, which is short, as the thread has folded the most.
constexpr int kMostPages = 4 * kFoldAfterPages;

}  // namespace

Checkpointer::Checkpointer(sqlite3* writer, std::string path) : path_(std::move(path)), writer_(writer) {
    const int opened = OpenConnection(path_, SQLITE_OPEN_READWRITE, &connection_);
    // A connection learns that the file keeps a log only when it first reads it; until then, a fold finds
    // nothing to do.
    const int read = opened == SQLITE_OK
                         ? sqlite3_exec(connection_, "PRAGMA schema_version", nullptr, nullptr, nullptr)
                         : opened;
    if (read != SQLITE_OK) {
        const std::string message = fmt::format("{}: {}", path_, sqlite3_errmsg(connection_));
        sqlite3_close(connection_);
        throw StorageError(message);
    }
    thread_ = std::thread(&Checkpointer::Run, this);
    // This takes the place of SQLite's own hook, which would fold the log inside the commit that filled it.
    sqlite3_wal_hook(writer_, &Checkpointer::OnCommit, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    {
        const std::lock_guard lock(waking_);
        isStopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(connection_);
}

std::unique_lock<std::mutex> Checkpointer::Hold() {
    return std::unique_lock(folding_);
}

// Runs inside the writer's commits, which only wake the thread unless the log has grown far too long.
int Checkpointer::OnCommit(void* self, sqlite3* writer, const char* name, int pages) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    if (pages >= kMostPages) {
        const auto held = checkpointer.Hold();
        sqlite3_wal_checkpoint(writer, name);  // One that fails is the thread's to report.
    } else if (pages >= kFoldAfterPages) {
        checkpointer.Wake();
    }
    return SQLITE_OK;
}

void Checkpointer::Wake() {
    {
        const std::lock_guard lock(waking_);
        isWanted_ = true;
    }
    wake_.notify_one();
}

void Checkpointer::Run() {
    std::unique_lock lock(waking_);
    for (;;) {
        wake_.wait(lock, [&] { return isWanted_ || isStopping_; });
        if (isStopping_) return;
        isWanted_ = false;
        lock.unlock();
        Fold();
        lock.lock();
    }
}

// A fold that fails, for a full disk, loses nothing: the log keeps all until the next one, which the next
// commit asks for while the log is still long. A busy one met the writer amid a commit, and is tried again
// likewise.
void Checkpointer::Fold() {
    const std::lock_guard lock(folding_);
    const int result =
        sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result == SQLITE_BUSY) return;
    if (result == SQLITE_OK) {
        isFailing_ = false;
    } else if (!std::exchange(isFailing_, true)) {
        Log::Error(fmt::format("can't fold the log into {} for now: {}", path_, sqlite3_errmsg(connection_)));
    }
}

}  // namespace redoubt
