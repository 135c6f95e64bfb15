#pragma once

#include "framework/actors/Singleton.h"
#include "state/ids/DailyQuestType.h"

namespace redoubt {

/// Draws the day's quests when the game starts on a new date, and counts their progress.
class QuestManager : public SingletonGame<QuestManager> {
public:
    static constexpr int kQuestsPerDay = 5;

private:
    void OnCreate() override;
    void OnStart() override;

    void RegisterEvents();
    static void UpdateQuestProgress(DailyQuestType type, int count);
    static void OnResetDataQuest();
    static void SetQuestByDay();
};

}  // namespace redoubt
