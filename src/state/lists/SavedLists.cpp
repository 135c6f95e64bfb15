#include "state/lists/SavedLists.h"

#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SavedFiles.h"

namespace redoubt {

// Each start judges the files of the save with the readers that load them, so that a file of the wrong shape
// is damage, and not a list that reads as empty and pays again.
const bool SavedLists::kFilesJudged =
    SavedFiles::Register(kMilestones.Name(),
                         [](std::string_view text) { return kMilestones.ReadsWhole(text); }) &&
    SavedFiles::Register(kEventRelics.Name(),
                         [](std::string_view text) { return kEventRelics.ReadsWhole(text); });

void SavedLists::CheckAndDeleteJsonData() {
    const PreferenceKey installed = "GameInstalled";
    if (Preferences::HasKey(installed)) return;
    DataFiles::Delete("AllItemQuestUnlock.json");
    kMilestones.Delete();
    Preferences::SetInt(installed, 1);
}

}  // namespace redoubt
