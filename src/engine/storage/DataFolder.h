#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// The folder that holds the save, locked against a second copy of the game for as long as this lives.
/// Whatever fails throws a `StorageError`.
class DataFolder {
public:
    /// The place that the platform sets aside for the game.
    static std::string DefaultPath();

    /// Creates the folder when it is missing.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::string PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::vector<std::string> NamesEndingIn(std::string_view ending) const;
    /// 0 for a file that is missing.
    std::uintmax_t SizeOf(std::string_view name) const;
    /// Nothing for a file that is missing.
    std::optional<std::string> Read(std::string_view name) const;

    /// Writes aside, syncs and renames, so that a crash leaves either the old file or the new one.
    void Replace(std::string_view name, std::string_view bytes) const;
    void Append(std::string_view name, std::string_view bytes) const;
    void Rename(std::string_view from, std::string_view to) const;
    void Remove(std::string_view name) const;

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace redoubt
