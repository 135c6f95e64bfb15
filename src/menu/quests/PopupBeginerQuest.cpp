/*
 * Builds the daily quest panel once, on creation, and animates its rows on each appearance. The
 * milestone chests come from the quest table and hang on the track, while the quest rows come from
 * the saved quests. The nodes kept in itemQuests link the two stages: OnAppear scales exactly the
 * rows that BuildQuests made.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tween.h"
#include "framework/panels/UIPanel.h"
#include "menu/quests/BeginnerQuestElement.h"
#include "menu/quests/WeekendQuestElement.h"
#include "state/GameDatas.h"
#include "widgets/rewards/PointsTrack.h"

namespace redoubt {

/// The day's quests, under the track of quest points.
class PopupBeginerQuest : public UIPanel {
public:
    UiPanelType GetId() const override { return UiPanelType::PopupDailyQuest; }

private:
    static constexpr float kSecondsPerRow = 0.2f;

    void OnCreate() override;
    void OnAppear() override;
    void BuildMilestones();
    void BuildQuests();

    std::string beginnerQuestElement = Settings().Text("beginnerQuestElement");
    std::string weekendQuestElement = Settings().Text("weekendQuestElement");
    PointsTrack& track_ = Find<PointsTrack>("PointsTrack");
    Node& content = Find("content");
    std::vector<Node*> itemQuests;
};

REGISTER_COMPONENT(PopupBeginerQuest);

void PopupBeginerQuest::OnCreate() {
    BuildMilestones();
    BuildQuests();
}

void PopupBeginerQuest::BuildMilestones() {
    track_.Follow(WeekendQuestElement::kTrack);
    for (const auto& [mark, reward] : SO_DailyQuestManager::Get().rewardDailyQuestsWeekend) {
        track_.AddChest(weekendQuestElement, mark).As<WeekendQuestElement>().SetData(mark, reward);
    }
}

void PopupBeginerQuest::BuildQuests() {
    const std::optional<AllDailyQuestData> quests = GameDatas::LoadAllQuests();
    // With no saved quests the list stays empty, and OnAppear then has nothing to animate.
    if (!quests) return;
    for (const ItemDailyQuestData& quest : quests->items) {
        auto& row = Layout::Instantiate<BeginnerQuestElement>(beginnerQuestElement, content);
        row.SetData({{}, quest.dailyQuestType, quest.countQuest});
        itemQuests.push_back(&row.node);
    }
}

void PopupBeginerQuest::OnAppear() {
    UIPanel::OnAppear();
    float delay = 0;
    for (Node* row : itemQuests) {
        // Ends a tween left over from an earlier appearance, which would compete with the new one
        // for the scale.
        Tween::KillAll(*row);
        row->SetScale(0);
        // Rows pop in one after another: the third waits 0.4 seconds and reaches its full size at
        // 0.6.
        Tween::Scale(*row, 1, kSecondsPerRow).Ease(EasingType::OutBack).Delay(delay);
        delay += kSecondsPerRow;
    }
}

}  // namespace redoubt
