/*
 * Keeps the daily quests in step with the calendar and with play. On start it connects to the
 * quest signal, then compares today's stamp with the stored one; on a difference it wipes the old
 * quests and progress and draws new ones. From then on, each reported count is added to its kind's
 * progress and announced by an event.
 */
#include "rules/progress/QuestManager.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Clock.h"
#include "rules/progress/QuestEventManager.h"
#include "rules/progress/SO_DailyQuestManager.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

// Runs through the whole enum and not just the day's quests, because progress is also counted for
// kinds that were not drawn. Otherwise a kind drawn tomorrow could start with today's count.
template <class Kind>
void ClearProgressOfEvery() {
    for (const Kind kind : EnumValues<Kind>()) {
        GameDatas::SetTotalQuestDone(kind, 0);
        GameDatas::ClaimedQuestReward(kind, false);
    }
}

}  // namespace

REGISTER_COMPONENT(QuestManager);

void QuestManager::OnCreate() {
    SingletonGame::OnCreate();
    // The quests' gold is multiplied by a milestone's factor at most.
    int mostFactor = 1;
    for (const TypeXBonusGold factor : EnumValues<TypeXBonusGold>()) {
        mostFactor = std::max(mostFactor, static_cast<int>(factor));
    }
    // The cap follows from the enum, whose largest factor is 20; a larger member added there
    // raises it without a change here.
    GameDatas::XBonusGoldDailyQuest.CapAt(mostFactor);
    GameDatas::CheckAndDeleteJsonData();
}

void QuestManager::OnStart() {
    RegisterEvents();
    OnResetDataQuest();
}

void QuestManager::RegisterEvents() {
    QuestEventManager::OnProgress().Connect(*this, UpdateQuestProgress);
}

void QuestManager::UpdateQuestProgress(DailyQuestType type, int count) {
    if (GameDatas::IsFirstTimeGoHome()) return;
    GameDatas::GetTotalQuestDone.Add(type, count);
    GameDatas::countDoneQuest.Add(1);
    EventDispatcher::PostEvent(EventID::OnRefreshClaimDailyGift, type);
}

void QuestManager::OnResetDataQuest() {
    const std::string today = Clock::Now().ToDayStamp();
    // Any difference starts a new day, even an earlier date. The check runs from `OnStart`, so a
    // midnight that passes during play changes nothing until the next start.
    if (today == GameDatas::IsLastLoginDateDailyQuest()) return;

    GameDatas::DeleteAllQuests();
    ClearProgressOfEvery<DailyQuestType>();
    ClearProgressOfEvery<DailyQuestSpecialType>();
    SetQuestByDay();
    // Stamped last: if a step above throws, the old date stays and the next start repeats the
    // whole reset.
    GameDatas::LastLoginDateDailyQuest(today);
}

void QuestManager::SetQuestByDay() {
    const SO_DailyQuestManager& table = SO_DailyQuestManager::Get();
    for (const DailyQuestType type : table.GetRandomEnumValues<DailyQuestType>(kQuestsPerDay)) {
        GameDatas::SaveAllQuests({.countQuest = table.GetRandomDailyQuestType(type), .dailyQuestType = type});
    }
}

}  // namespace redoubt
