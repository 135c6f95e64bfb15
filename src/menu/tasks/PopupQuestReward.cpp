/*
 * Builds one row for each beginner task when the panel is created and keeps pointers to the rows.
 * Each appearance restarts the work that depends on time: it runs the countdown, refreshes the
 * rows, and runs a timer for the login-time row. The rows are made once and reused, so later
 * appearances only refresh them.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/panels/UIPanel.h"
#include "menu/tasks/BQElement.h"
#include "state/GameDatas.h"
#include "widgets/time/Countdown.h"

namespace redoubt {

/// The list of beginner tasks, with the time that is left for them.
class PopupQuestReward : public UIPanel {
public:
    PopupQuestReward() { Bind("btn_close", "OnClickBtnClose", &PopupQuestReward::Close); }

    UiPanelType GetId() const override { return UiPanelType::PopupQuestReward; }

private:
    void OnCreate() override;
    void OnAppear() override;
    void OnRefreshQuests();

    std::string templateElement = Settings().Text("templateElement");
    Node& contentParent = Find("contentParent");
    Label& txt_time = Find<Label>("txt_time");
    std::vector<BQElement*> elements;
};

REGISTER_COMPONENT(PopupQuestReward);

namespace {

// Waits before it refreshes, because OnAppear has just brought the row up to date. The loop has no
// end of its own, so it lasts as long as the routine is kept running, and the row must live that
// long too.
Routine RefreshEveryMinute(BQElement* row) {
    while (true) {
        co_await Seconds(60);
        row->Refresh();
    }
}

}  // namespace

void PopupQuestReward::OnCreate() {
    for (const BeginnerQuest_SO& task : BeginnerQuest_SO::All()) {
        elements.push_back(&Layout::Instantiate<BQElement>(templateElement, contentParent));
        elements.back()->SetUp(task);
    }
}

void PopupQuestReward::OnAppear() {
    UIPanel::OnAppear();
    Run(CountDown(txt_time, GameDatas::timeTargetBeginnerQuest()));
    OnRefreshQuests();
    for (BQElement* row : elements) {
        // No event announces that a minute has passed.
        if (row->id() == BeginnerQuestID::REMAIN_30M_LOGIN) Run(RefreshEveryMinute(row));
    }
}

void PopupQuestReward::OnRefreshQuests() {
    for (BQElement* row : elements) row->Refresh();
}

}  // namespace redoubt
