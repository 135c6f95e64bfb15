/*
 * Plays the banner's opening, holds it, plays the closing and then switches its own node off.
 */
#include "menu/milestones/PanelClaimReward.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(PanelClaimReward);

Routine PanelClaimReward::ShowForAMoment() {
    anim.Play("Open");
    co_await Seconds(1);
    anim.Play("Close");
    co_await Seconds(0.5);
    node.SetActive(false);
}

}  // namespace redoubt
