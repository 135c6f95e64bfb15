#pragma once

#include "state/ids/DailyQuestSpecialType.h"
#include "state/ids/DailyQuestType.h"
#include "state/lists/ItemList.h"

namespace redoubt {

/// One of the day's quests.
struct ItemDailyQuestData {
    int countQuest = 0;  ///< The target.
    DailyQuestType dailyQuestType{};
    DailyQuestSpecialType dailyQuestSpecialType{};

    bool operator==(const ItemDailyQuestData&) const = default;
};

using AllDailyQuestData = ItemList<ItemDailyQuestData>;

}  // namespace redoubt
