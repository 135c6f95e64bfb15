/*
 * Routes a tap on the panel's own button either to the claim popup or straight to OnClaimReward,
 * depending on a flag in GameDatas.
 */
#include "menu/idle/RewardTimeHome.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/panels/Board_UIs.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(RewardTimeHome);

RewardTimeHome::RewardTimeHome() {
    Bind(Sibling<Button>(), "OnClickBtnClaim", &RewardTimeHome::OnClickBtnClaim);
}

void RewardTimeHome::OnClickBtnClaim() {
    if (GameDatas::IsFirstClaimOfflineReward()) {
        Gui().OpenBoard(UiPanelType::PopupClaimReward);
    } else {
        OnClaimReward(false);
    }
}

}  // namespace redoubt
