#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "menu/events/missions/BannerTopMissions.h"
#include "menu/events/missions/EventCycle.h"
#include "menu/events/missions/ItemMissionChallenge.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The event's first tab. Showing it moves the event's calendar on, and lists the missions of the day.
class TabMissionsChallenge : public GameActor {
    static constexpr double kWelcomeSeconds = 2.5;

    void OnEnable() override {
        if (EventCycle::CheckEventActive()) Run(Welcome());
        banner.ShowRelics();
        InitData();
        Run(CountDown());
    }

    void OnDisable() override { panelWealComeEvent.SetActive(false); }

    void InitData() {
        const std::vector<MissionChallengeData> missions = EventCycle::Missions(table_);
        if (missions.size() != rows_.size()) {
            content.DestroyChildren();
            rows_.clear();
        }
        for (std::size_t i = 0; i < missions.size(); ++i) {
            if (i == rows_.size())
                rows_.push_back(&Layout::Instantiate<ItemMissionChallenge>(itemMissionChallenge, content));
            rows_[i]->SetData(missions[i]);
        }
        txtMoreMissions.SetActive(GameDatas::TotalMissionChallenge() < MissionChallengeSO::maxMission);
    }

    // In real time: over a battle, the game is paused.
    Routine Welcome() {
        co_await NextFrame();
        panelWealComeEvent.SetActive(true);
        co_await RealSeconds(kWelcomeSeconds);
        panelWealComeEvent.SetActive(false);
    }

    Routine CountDown() {
        while (EventCycle::TimeLeft() > TimeSpan()) {
            const int seconds = ToInt(EventCycle::TimeLeft().TotalSeconds());
            txtTimeLeft.SetText(LanguageManager::Format("event_ends_in", Extensions::SecondsToTime(seconds)));
            co_await RealSeconds(1);
        }
        txtTimeLeft.SetText(LanguageManager::GetText("event_ending"));
    }

    const MissionChallengeSO table_{Table::Load("data/event_missions.json")};
    const std::string itemMissionChallenge = Settings().Text("itemMissionChallenge");
    Node& content = Find("content");
    Node& panelWealComeEvent = Find("panelWealComeEvent");
    Node& txtMoreMissions = Find("txtMoreMissions");
    Label& txtTimeLeft = Find<Label>("txtTimeLeft");
    BannerTopMissions& banner = Find<BannerTopMissions>("BannerTopMissions");
    std::vector<ItemMissionChallenge*> rows_;
};

REGISTER_COMPONENT(TabMissionsChallenge);

}  // namespace redoubt
