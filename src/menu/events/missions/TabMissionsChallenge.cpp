/*
 * Drives the mission tab: each time it is enabled it checks the event, may greet the player,
 * refreshes the banner and fills one row per mission. Rows live under content and are kept between
 * visits as long as the number of missions stays the same.
 */
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "menu/events/missions/BannerTopMissions.h"
#include "menu/events/missions/EventCycle.h"
#include "menu/events/missions/ItemMissionChallenge.h"

namespace redoubt {

/// The event's first tab. Showing it moves the event's calendar on, and lists the missions of the day.
class TabMissionsChallenge : public GameActor {
    static constexpr double kWelcomeSeconds = 2.5;

    void OnEnable() override {
        // Runs before the banner and the list are filled, so both see the calendar as this check
        // leaves it.
        if (EventCycle::CheckEventActive()) Run(Welcome());
        banner.ShowRelics();
        InitData();
    }

    // Leaving the tab during the greeting would otherwise leave the panel switched on for the next
    // visit.
    void OnDisable() override { panelWealComeEvent.SetActive(false); }

    void InitData() {
        const std::vector<MissionChallengeData> missions = EventCycle::Missions(table_);
        // rows_ holds plain pointers to content's children, so both are emptied together. With 4
        // rows and 5 missions, all 4 go and 5 new ones are made; with equal counts the loop only
        // sets new data.
        if (missions.size() != rows_.size()) {
            content.DestroyChildren();
            rows_.clear();
        }
        for (std::size_t i = 0; i < missions.size(); ++i) {
            if (i == rows_.size())
                rows_.push_back(&Layout::Instantiate<ItemMissionChallenge>(itemMissionChallenge, content));
            rows_[i]->SetData(missions[i]);
        }
    }

    // In real time: over a battle, the game is paused.
    Routine Welcome() {
        co_await NextFrame();
        panelWealComeEvent.SetActive(true);
        co_await RealSeconds(kWelcomeSeconds);
        panelWealComeEvent.SetActive(false);
    }

    const MissionChallengeSO& table_ = TableReaders::Records<MissionChallengeSO>(MissionChallengeSO::kTable);
    const std::string itemMissionChallenge = Settings().Text("itemMissionChallenge");
    Node& content = Find("content");
    Node& panelWealComeEvent = Find("panelWealComeEvent");
    BannerTopMissions& banner = Find<BannerTopMissions>("BannerTopMissions");
    std::vector<ItemMissionChallenge*> rows_;
};

REGISTER_COMPONENT(TabMissionsChallenge);

}  // namespace redoubt
