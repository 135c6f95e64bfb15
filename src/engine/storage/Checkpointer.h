#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace redoubt {

/// Folds a database's log into its file on a thread of its own, once the log has grown long, so that no
/// commit waits for the disk to take it in. While it lives, the database's own connection folds by itself
/// only a log that has grown far too long.
class Checkpointer {
public:
    /// Watches the commits of `writer`, a connection to the file at `path`, which must have passed its check.
    Checkpointer(sqlite3* writer, std::string path);
    /// Waits for a fold under way. The writer's close then folds what is left, which it can only do as the
    /// last connection to the file.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Keeps the thread from folding for as long as the lock is held, so that the writer can fold itself.
    [[nodiscard]] std::unique_lock<std::mutex> Hold();

private:
    static int OnCommit(void* self, sqlite3* writer, const char* name, int pages);
    void Wake();
    void Run();
    void Fold();

    std::string path_;
    sqlite3* writer_;
    sqlite3* connection_ = nullptr;
    std::mutex folding_;
    std::mutex waking_;
    std::condition_variable wake_;
    bool isWanted_ = false;
    bool isStopping_ = false;
    bool isFailing_ = false;
    std::thread thread_;
};

}  // namespace redoubt
