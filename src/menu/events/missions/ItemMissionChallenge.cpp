/*
 * Draws one mission row and handles its claim. SetData fills the row; after that, progress events
 * redraw only the progress part, while a claim or a change of the badge bonus redraws rank and
 * reward too. Values are read again from the mission at each redraw.
 */
#include "menu/events/missions/ItemMissionChallenge.h"

#include <fmt/core.h>

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "state/keys/ChallengeKeys.h"
#include "widgets/flight/ObjectUI_Fly_Manager.h"

namespace redoubt {

namespace {

constexpr int kFlyingBadges = 10;

}  // namespace

REGISTER_COMPONENT(ItemMissionChallenge);

void ItemMissionChallenge::SetData(const MissionChallengeData& mission) {
    missionChallengeData = mission;
    txtNameMission.SetText(LanguageManager::GetText(EnumName(mission.type)));
    Refresh();
}

void ItemMissionChallenge::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnRefreshClaimEventChallenge, this, &ItemMissionChallenge::OnProgress);
    EventDispatcher::AddEvent(EventID::OnX2BadgesEvent, this, &ItemMissionChallenge::Refresh);
}

void ItemMissionChallenge::OnProgress(const EventPayload& payload) {
    // Every kill of a battle comes through here; a hidden row is filled again when its tab opens.
    if (IsEnabled() && payload.As<MissionChallengeType>() == missionChallengeData.type) SetProgressMission();
}

// Rank and reward only change with a claim or the bonus, so they are kept apart from the progress,
// which changes far more often.
void ItemMissionChallenge::Refresh() {
    const MissionChallengeData& mission = missionChallengeData;
    txtRankMission.SetText(fmt::format("{}/{}", mission.Rank(), ChallengeKeys::kLastMissionRank));
    txtBadges.SetText(ToText(mission.Reward()));
    SetProgressMission();
}

void ItemMissionChallenge::SetProgressMission() {
    const MissionChallengeData& mission = missionChallengeData;
    // A claim sets the stored progress back to 0, so a completed mission shows its target instead:
    // with a target of 20 it reads 20/20 and not 0/20.
    const int progressMission = mission.IsCompleted() ? mission.Target() : mission.Progress();
    txtSlider.SetText(fmt::format("{}/{}", progressMission, mission.Target()));
    slider.SetValue(static_cast<float>(progressMission), static_cast<float>(mission.Target()));
    slider.SetChosen(progressMission >= mission.Target());

    panelCompleted.SetActive(mission.IsCompleted());
    // Pending means not completed, so this panel doesn't wait for the claim button to go.
    panelPending.SetActive(!mission.IsCompleted());
    panelClaim.node.SetActive(mission.IsClaimable());
}

// The badges are paid inside missionChallengeData.Claim; the flight is only for show. When nothing
// can be claimed, a tap has no effect. Refresh follows because the rank has moved on.
void ItemMissionChallenge::Claim() {
    if (!missionChallengeData.Claim()) return;
    ObjectUI_Fly_Manager::ToCounter(kFlyingBadges, panelClaim, CurrencyType::BADGES);
    Refresh();
}

}  // namespace redoubt
