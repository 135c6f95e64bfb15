#pragma once

#include "state/lists/ItemDailyQuestData.h"
#include "state/lists/ItemData.h"
#include "state/lists/ItemHistoryArenaData.h"
#include "state/lists/RelicData.h"
#include "state/lists/StoredList.h"

namespace redoubt {

/// The player's collections. A load gives nothing when the list was never saved; saving one record appends
/// it.
class SavedLists {
public:
    static std::optional<AllDailyQuestData> LoadAllQuests() { return kQuests.Load(); }
    static void SaveAllQuests(const ItemDailyQuestData& quest) { kQuests.Append(quest); }
    static void DeleteAllQuests() { kQuests.Delete(); }

    static std::optional<AllHistoryArenaData> LoadAllHistoryArenas() { return kArenaHistory.Load(); }
    static void SaveAllHistoryArena(const ItemHistoryArenaData& result) { kArenaHistory.Append(result); }

    /// The milestone rewards that have been claimed.
    static std::optional<AllItemMileStoneData> LoadAllItems() { return kMilestones.Load(); }
    static void SaveAllItems(const ItemData& claim) { kMilestones.Append(claim); }

    /// The relics on offer in the current event. Both saves replace the whole list.
    static std::optional<AllChallengeData> LoadAllRelicItems() { return kEventRelics.Load(); }
    static void SaveAllListRelicItems(const std::vector<RelicData>& relics) { kEventRelics.Save({relics}); }
    static void SaveAllRelicItems(const RelicData& relic) { SaveAllListRelicItems({relic}); }

    /// Removes the claims that outlived a clearing of the preferences.
    static void CheckAndDeleteJsonData();

private:
    static constexpr StoredList<ItemDailyQuestData> kQuests{"SavedQuests", ListPlace::Preference};
    static constexpr StoredList<ItemHistoryArenaData> kArenaHistory{"SavedHistoryArena",
                                                                    ListPlace::Preference};
    static constexpr StoredList<ItemData> kMilestones{"AllItemMileStoneUnlock.json", ListPlace::File};
    static constexpr StoredList<RelicData> kEventRelics{"AllItemChallenge.json", ListPlace::File};
    static const bool kFilesJudged;
};

}  // namespace redoubt
