/*
 * Declares a mission row that is given its mission by SetData and then keeps itself current
 * through events. Redrawing is split in two: Refresh does the whole row and ends with
 * SetProgressMission, which can also run alone.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventPayload.h"
#include "menu/events/missions/MissionChallengeData.h"

namespace redoubt {

/// The row of one mission: its rank, its progress and the badges that it pays.
class ItemMissionChallenge : public GameActor {
public:
    void SetData(const MissionChallengeData& mission);

private:
    void OnCreate() override;
    // The payload carries a mission type, and rows of other types ignore it.
    void OnProgress(const EventPayload& payload);
    void Refresh();
    void SetProgressMission();
    void Claim();

    Label& txtNameMission = Find<Label>("txtNameMission");
    Label& txtRankMission = Find<Label>("txtRankMission");
    Label& txtBadges = Find<Label>("txtBadges");
    Label& txtSlider = Find<Label>("txtSlider");
    ProgressBar& slider = Find<ProgressBar>("slider");
    Node& panelPending = Find("panelPending");
    Node& panelCompleted = Find("panelCompleted");
    Button& panelClaim = Bind("panelClaim", "Claim", &ItemMissionChallenge::Claim);
    // The row's own copy, so the caller's list may go after SetData. Rank and progress are looked
    // up in GameDatas by its type, so the copy doesn't fall behind.
    MissionChallengeData missionChallengeData;
};

}  // namespace redoubt
