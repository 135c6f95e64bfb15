/*
 * Reads the daily quests' targets and rewards from their table, checks them while loading, and
 * answers draws and lookups from the resulting maps. The constructor demands complete keys and
 * well-formed lists, and the later methods lean on that: the draws use `at` without a check of
 * their own. A draw picks a target by weight, while a reward lookup returns a pointer into the
 * maps, or null.
 */
#include "rules/progress/SO_DailyQuestManager.h"

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {
namespace {

template <class Kind>
std::map<Kind, std::vector<int>> ReadTargets(const Table& table) {
    table.RequireKeysAre<Kind>();
    std::map<Kind, std::vector<int>> targets;
    for (const Kind kind : EnumValues<Kind>()) {
        const Table row = table[EnumName(kind)];
        // The assignment yields the map's own element, so `list` refers to the stored vector and
        // not to a temporary.
        const std::vector<int>& list = targets[kind] = row.IntsAtLeast(1);
        // A list pairs with `probabilities` by position, so it needs exactly as many entries;
        // `GetRandomQuest` depends on this to stay within it.
        row.Require(list.empty() || list.size() == std::size(SO_DailyQuestManager::probabilities),
                    "needs five targets, or none");
    }
    return targets;
}

// Looks up without inserting. The pointer leads into the map, so it is valid only as long as the
// table's entry is.
template <class Key, class Value>
const Value* Find(const std::map<Key, Value>& map, Key key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

// Puts a space before each capital A to Z except at the start: "DestroyFastEnemies" becomes
// "Destroy Fast Enemies". `Title` uses the result as its text key, so renaming an enum member
// changes the key.
std::string SplitCamelCase(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        if (!words.empty() && letter >= 'A' && letter <= 'Z') words += ' ';
        words += letter;
    }
    return words;
}

}  // namespace

REGISTER_TABLE(SO_DailyQuestManager::kTable, SO_DailyQuestManager);

const SO_DailyQuestManager& SO_DailyQuestManager::Get() {
    return TableReaders::Records<SO_DailyQuestManager>(kTable);
}

SO_DailyQuestManager::SO_DailyQuestManager(const Table& table)
    : dailyQuestNormals(ReadTargets<DailyQuestType>(table["dailyQuestNormals"])),
      dailyQuestSpecials(ReadTargets<DailyQuestSpecialType>(table["dailyQuestSpecials"])) {
    table["rewardDailyQuests"].RequireKeysAre<WorldType>();
    for (const WorldType world : EnumValues<WorldType>()) {
        const Table row = table["rewardDailyQuests"][EnumName(world)];
        rewardDailyQuests[world] = {row["amountGold"].IntAtLeast(0), row["amountGem"].IntAtLeast(0)};
    }
    for (const Table& row : table["rewardDailyQuestsWeekend"].Items()) {
        const int mark = row["mark"].Int();
        // A mark lies between 1 and 38 and may occur once; a repeated one is refused here, since
        // the assignment below would overwrite the earlier reward.
        row.Require(mark > 0 && mark <= kTrackPoints && !rewardDailyQuestsWeekend.contains(mark),
                    "needs a mark of its own on the track");
        rewardDailyQuestsWeekend[mark] = {row["amountGold"].Enum<TypeXBonusGold>(),
                                          row["amountGem"].IntAtLeast(0),
                                          row["amountPowerstone"].IntAtLeast(0)};
    }
}

// Takes each chance off the roll until the rest falls within the current one. A roll of 65 becomes
// 45, then 15, which is below 30, so the third target wins. The chances add up to 100, so a roll
// from 0 to 99 stops at the fifth at the latest; if they added up to less, the loop could run past
// the array.
int SO_DailyQuestManager::GetRandomQuest(const std::vector<int>& targets) {
    if (targets.empty()) return 0;
    int roll = Random::Range(0, 100);
    std::size_t index = 0;
    while (roll >= probabilities[index]) roll -= probabilities[index++];
    return targets.at(index);
}

int SO_DailyQuestManager::GetRandomDailyQuestType(DailyQuestType type) const {
    return GetRandomQuest(dailyQuestNormals.at(type));
}

int SO_DailyQuestManager::GetRandomDailyQuestSpecial(DailyQuestSpecialType type) const {
    return GetRandomQuest(dailyQuestSpecials.at(type));
}

const RewardDailyQuest* SO_DailyQuestManager::GetRewardDailyQuestByWorld(WorldType world) const {
    return Find(rewardDailyQuests, world);
}

const RewardDailyQuestWeekend* SO_DailyQuestManager::GetRewardDailyQuestsWeekendByKey(int mark) const {
    return Find(rewardDailyQuestsWeekend, mark);
}

std::string SO_DailyQuestManager::Title(DailyQuestType type, int target) {
    return LanguageManager::Format(SplitCamelCase(EnumName(type)), target);
}

}  // namespace redoubt
