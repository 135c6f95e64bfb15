/*
 * Loads the beginner tasks from a table and works out how far each has come. All hands out the
 * parsed rows; currentProgress measures a task and caps the result at its target; the claim flag
 * is kept apart, in GameDatas. CheckNotiBeginnerQuest combines the two to tell whether a reward is
 * waiting.
 */
#include "menu/tasks/BeginnerQuest_SO.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/time/Clock.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

BeginnerQuest_SO ReadTask(const Table& row) {
    // Progress is capped at the target, so with a target of 0 it could never leave 0.
    row.Require(row["maxTarget"].Float() > 0, "needs a target above 0");
    return {row["id"].Enum<BeginnerQuestID>(), row["maxTarget"].Float(),        row["rwdGold"].IntAtLeast(0),
            row["rwdGem"].IntAtLeast(0),       row["Powerstone"].IntAtLeast(0), row["icon"].PictureName()};
}

std::vector<BeginnerQuest_SO> ReadTasks(const Table& table) {
    return table.Map(ReadTask);
}

constexpr std::string_view kTaskTable = "data/beginner_tasks.json";
REGISTER_TABLE(kTaskTable, ReadTasks);

float WorkshopStat(UpgraderID stat) {
    return GameActor::Cfg().upgraderCtrl.GetStatBase(stat);
}

float OneIfUnlocked(UpgraderCategory cluster) {
    // Unlocking is all or nothing, so a target above 1 could not be reached by such a task.
    return GameDatas::IsUnlockClusterUpgrader(cluster) ? 1 : 0;
}

float MinutesSinceFirstVisit() {
    const DateTime now = Clock::Now();
    // Without a stored start, now is subtracted from itself and gives 0 minutes.
    return static_cast<float>((now - GameDatas::timeStart_30minRemain().Or(now)).TotalMinutes());
}

/// Some tasks are counted as they happen; the others are read off the game's state.
float Measure(BeginnerQuestID id) {
    using enum BeginnerQuestID;
    switch (id) {
        case UPGRADE_DAMAGE_20: return WorkshopStat(UpgraderID::attack_damage);
        case UPGRADE_ATK_SPD_1_5: return WorkshopStat(UpgraderID::attack_speed);
        case UPGRADE_HEALTH_TO_20: return WorkshopStat(UpgraderID::health);
        case UNLOCK_SATELLITES: return OneIfUnlocked(UpgraderCategory::WORKSHOP_SATELLITES);
        case UNLOCK_GOLD_BONUS: return OneIfUnlocked(UpgraderCategory::WORKSHOP_GOLD_PER);
        case REMAIN_30M_LOGIN: return MinutesSinceFirstVisit();
        case LOGIN_2_DAYS: return static_cast<float>(GameDatas::CountDaysLogin());
        default: return GameDatas::GetBeginnerQuestProgress(id);
    }
}

}  // namespace

const std::vector<BeginnerQuest_SO>& BeginnerQuest_SO::All() {
    return TableReaders::Records(kTaskTable, ReadTasks);
}

float BeginnerQuest_SO::currentProgress() const {
    if (id == BeginnerQuestID::FIRST_DEPOSIT) return maxTarget;
    // The minutes are negative when the clock was set back.
    return std::min(Extensions::Round(std::max(0.0f, Measure(id)), 0), maxTarget);
}

bool BeginnerQuest_SO::isClaim() const {
    return GameDatas::IsClaimBeginnerQuest(id);
}

void BeginnerQuest_SO::ClaimReward() const {
    // Sets the flag and pays nothing; BQElement hands out the reward.
    GameDatas::ClaimBeginnerQuest(id, true);
}

std::string BeginnerQuest_SO::describe() const {
    // The enumerator's name is the text key, so renaming one means changing the language texts
    // too.
    return LanguageManager::GetText(EnumName(id));
}

bool CheckNotiBeginnerQuest() {
    // Claimed tasks are passed over before their progress is looked at, and the search stops at
    // the first match.
    return std::ranges::any_of(BeginnerQuest_SO::All(),
                               [](const BeginnerQuest_SO& task) { return !task.isClaim() && task.isDone(); });
}

}  // namespace redoubt
