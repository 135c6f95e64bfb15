/*
 * Puts the milestones button's text, bar and highlight in step with the stored claims and waves.
 * Waiting rewards are added up over the worlds reached so far, while the goal and the bar concern
 * the current world alone.
 */
#include "menu/milestones/MilestoneSummary.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"
#include "menu/milestones/SO_MileStoneManager.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(MilestoneSummary);

void MilestoneSummary::Refresh() {
    const std::vector<ItemData> claims = LoadMilestoneClaims();
    int waiting = 0;
    const RwdAll* next = nullptr;
    for (int world = 0; const SO_Milestone& track : SO_MileStoneManager::Shared().milestones) {
        if (world <= GameDatas::GetHighestWorld()) waiting += track.CountWaiting(claims);
        if (world++ == GameDatas::CurrentWorld()) next = track.Next();
    }

    const int best = GameDatas::GetHighestWaveInWorld(GameDatas::CurrentWorld());
    // A best wave of 30 toward a goal at 40 fills 0.75; with no goal left the bar is full.
    progress.SetValue(next ? static_cast<float>(best) / static_cast<float>(next->wave) : 1);
    Sibling<Widget>().SetChosen(waiting > 0);
    if (waiting > 0) {
        txtStatus.SetText(LanguageManager::Format("milestones_waiting", waiting));
    } else if (next) {
        txtStatus.SetText(LanguageManager::Format("milestones_next", next->wave));
    } else {
        txtStatus.SetText(LanguageManager::GetText("completed"));
    }
}

}  // namespace redoubt
