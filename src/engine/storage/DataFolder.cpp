/*
 * Does the file work for one folder through stdio, POSIX and std::filesystem, turning failed reads
 * and changes into a StorageError. One descriptor of the folder, open from constructor to
 * destructor, carries the lock and also serves to sync the folder after a replacement.
 */
#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/storage/StorageError.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// The default is evaluated at the call, so `errno` must still be that of the failed operation. The
// filesystem functions report through an error code instead, whose value is passed in.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int error = errno) {
    throw StorageError(fmt::format("can't {} {}: {}", action, path, std::strerror(error)));
}

// Flushes before it returns, since a full disk may show only once the buffer is written out, and a
// sync reaches only what the system has been given. The file comes back open so that Replace can
// sync it; Append lets it close at once.
File Write(const std::string& path, const char* mode, std::string_view bytes) {
    File file(std::fopen(path.c_str(), mode));
    const bool isWritten = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (!isWritten || std::fflush(file.get()) != 0) Fail("write", path);
    return file;
}

}  // namespace

std::string DataFolder::DefaultPath() {
    char* preferred = SDL_GetPrefPath("", "Redoubt");
    if (!preferred) throw StorageError(fmt::format("can't find a data folder: {}", SDL_GetError()));
    std::string path = preferred;
    SDL_free(preferred);
    return path;
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) Fail("use the data folder", path_, error.value());
    // Creating a folder that exists already succeeds whatever its permissions, so they are checked
    // separately.
    if (access(path_.c_str(), R_OK | W_OK | X_OK) != 0) Fail("use the data folder", path_);

    // Closed on exec, so that a program started from the game doesn't inherit the descriptor and
    // keep the lock alive.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) Fail("use the data folder", path_);
    // The system drops this lock with the process, so a crash leaves none behind.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, as no destructor runs for an object whose constructor throws.
        close(descriptor_);
        throw FolderInUse(fmt::format("another copy of the game is already using the data folder {}", path_));
    }
}

DataFolder::~DataFolder() {
    close(descriptor_);
}

std::string DataFolder::PathOf(std::string_view name) const {
    return fs::path(path_) / name;
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(PathOf(name), error);
}

std::vector<std::string> DataFolder::NamesEndingIn(std::string_view ending) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
        std::string name = entry.path().filename();
        if (name.ends_with(ending)) names.push_back(std::move(name));
    }
    return names;
}

std::uintmax_t DataFolder::SizeOf(std::string_view name) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(PathOf(name), error);
    // Any error counts as 0, not only a missing file.
    return error ? 0 : size;
}

// An empty file gives an empty text, which differs from the nothing given for a missing one. Fewer
// bytes than the size just measured count as a failure.
std::optional<std::string> DataFolder::Read(std::string_view name) const {
    if (!Exists(name)) return std::nullopt;
    const std::string path = PathOf(name);
    std::string bytes(SizeOf(name), '\0');
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) Fail("read", path);
    return bytes;
}

void DataFolder::Replace(std::string_view name, std::string_view bytes) const {
    const std::string aside = fmt::format("{}.new", name);
    try {
        const File file = Write(PathOf(aside), "wb", bytes);
        // The sync must come before the rename; otherwise a crash could leave the new name on a
        // file whose bytes never reached the disk.
        if (fsync(fileno(file.get())) != 0) Fail("write", PathOf(aside));
        Rename(aside, name);
    } catch (const StorageError&) {
        // A separate error code, so that a failed cleanup doesn't hide the error being rethrown.
        std::error_code ignored;
        fs::remove(PathOf(aside), ignored);  // What was written of it would only take room.
        throw;
    }
    // Makes the rename itself last through a power cut.
    fsync(descriptor_);
}

void DataFolder::Append(std::string_view name, std::string_view bytes) const {
    Write(PathOf(name), "ab", bytes);
}

void DataFolder::Rename(std::string_view from, std::string_view to) const {
    std::error_code error;
    fs::rename(PathOf(from), PathOf(to), error);
    if (error) Fail("replace", PathOf(to), error.value());
}

// Removing a file that is already missing is no error.
void DataFolder::Remove(std::string_view name) const {
    std::error_code error;
    fs::remove(PathOf(name), error);
    if (error) Fail("remove", PathOf(name), error.value());
}

}  // namespace redoubt
