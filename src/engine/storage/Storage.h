#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace redoubt {

class DataFolder;

/// What the player should be told about the save. A damaged one is restored from the copy taken at the last
/// good start, or lost when there is none.
NAMED_ENUM(StorageNotice, SaveRestored, SaveLost, SavingFailed, SavingResumed);

/// Ties `Preferences` and `DataFiles` to a data folder. Without one they work in memory alone.
class Storage {
public:
    /// Loads the save in a folder, or in the platform's own when the path is empty. A damaged save is set
    /// aside and restored. Throws a `StorageError` when the folder can't be used or another game has it.
    static void Open(const std::string& path = "");
    /// A text stored in the save of a folder that another copy of the game may be using, read without
    /// opening the save; nothing when it isn't there or can't be read. The folder is as for `Open`.
    static std::optional<std::string> PeekText(const std::string& path, std::string_view key);
    /// The open folder, or null.
    static const DataFolder* Folder();

    /// Stores all that changed: the preferences in one transaction, then the files. When that fails, it
    /// answers false and keeps the changes for the next call. Call it after every frame, and last of all.
    static bool Commit();
    /// Whether the save can't be written now: the last commit failed, or the folder could not be opened to
    /// be written. The changes wait in memory.
    static bool IsFailing();

    /// The last commit, as the game quits. The files of the save that were changed on the disk while the game
    /// ran, by something else, are written again as the game has them, so that the next start finds them
    /// sound.
    static bool Close();

    /// The notices raised since the last call.
    static std::vector<StorageNotice> TakeNotices();
};

}  // namespace redoubt
