#include "state/lists/SavedLists.h"

#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"

namespace redoubt {

void SavedLists::CheckAndDeleteJsonData() {
    const PreferenceKey installed = "GameInstalled";
    if (Preferences::HasKey(installed)) return;
    DataFiles::Delete("AllItemQuestUnlock.json");
    kMilestones.Delete();
    Preferences::SetInt(installed, 1);
}

}  // namespace redoubt
