#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "state/ids/DailyQuestSpecialType.h"
#include "state/ids/DailyQuestType.h"
#include "state/ids/WorldType.h"

namespace redoubt {

class Table;

/// A multiplier of the quests' gold; each member's number is its factor.
NAMED_ENUM(TypeXBonusGold, x3 = 3, x4 = 4, x5 = 5, x7 = 7, x10 = 10, x15 = 15, x20 = 20);

struct RewardDailyQuest {
    int amountGold;
    int amountGem;
};

/// A milestone on the track of quest points.
struct RewardDailyQuestWeekend {
    TypeXBonusGold amountGold;
    int amountGem;
    int amountPowerstone;
};

/// The daily quests' targets and rewards, and the draws among them.
class SO_DailyQuestManager {
public:
    static constexpr int kTrackPoints = 38;
    /// The chance, in percent, of each of a kind's targets.
    static constexpr int probabilities[] = {20, 30, 30, 15, 5};

    /// The table of "data/daily_quests.json".
    static const SO_DailyQuestManager& Get();
    static constexpr std::string_view kTable = "data/daily_quests.json";

    explicit SO_DailyQuestManager(const Table& table);

    /// Up to `count` different members.
    template <NamedEnum E>
    static std::vector<E> GetRandomEnumValues(std::size_t count) {
        std::vector<E> members = EnumValues<E>();
        Random::Shuffle(members);
        members.resize(std::min(count, members.size()));
        return members;
    }

    /// One of the targets, by `probabilities`; 0 when there are none.
    static int GetRandomQuest(const std::vector<int>& targets);
    int GetRandomDailyQuestType(DailyQuestType type) const;
    int GetRandomDailyQuestSpecial(DailyQuestSpecialType type) const;

    /// Every world has one; null for a number that is no world.
    const RewardDailyQuest* GetRewardDailyQuestByWorld(WorldType world) const;
    const RewardDailyQuestWeekend* GetRewardDailyQuestsWeekendByKey(int mark) const;

    /// A quest's title in the player's language.
    static std::string Title(DailyQuestType type, int target);

    std::map<DailyQuestType, std::vector<int>> dailyQuestNormals;
    std::map<DailyQuestSpecialType, std::vector<int>> dailyQuestSpecials;
    std::map<WorldType, RewardDailyQuest> rewardDailyQuests;
    /// By the points that each one needs.
    std::map<int, RewardDailyQuestWeekend> rewardDailyQuestsWeekend;
};

}  // namespace redoubt
