#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

class DataFolder;
class SaveFolder;

/// Whole files in the data folder. A change can be read back at once, but reaches the disk only after the
/// preferences of its frame, so that no file records a claim whose reward a crash has lost. The files of the
/// save are read from the disk once, as the save is opened and judged sound, and then from memory: what
/// happens to them on the disk while the game runs can't make the game read them otherwise.
class DataFiles {
public:
    static std::optional<std::string> Read(std::string_view name);
    static void Write(std::string_view name, std::string bytes);
    static void Delete(std::string_view name);

    /// Keeps a text that could not be understood as "<name>.damaged-<n>", before something overwrites it.
    static void KeepAside(std::string_view name, std::string bytes);
    /// Adds a line to a log, which never fails outward. A log that would pass `mostBytes` first becomes
    /// "<name>.old".
    static void AppendLine(std::string_view name, std::string_view line, std::size_t mostBytes);

private:
    friend class Storage;

    static void Load(std::map<std::string, std::string> savedFiles);
    static bool HasChanges();
    static void WriteChanges(const SaveFolder& save);
    /// Queues every file of the save that the disk holds otherwise than the game does.
    static void QueueWhatTheDiskLost(const DataFolder& folder);
};

}  // namespace redoubt
