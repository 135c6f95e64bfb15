/*
 * Gives out the free gem pack and starts its next wait. Enabling the row runs the countdown; a
 * click asks FreeOffer first, and only a successful Take leads to the quest counts, the gems, the
 * animation and a new countdown.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"
#include "menu/shop/BasePack.h"
#include "menu/shop/FreeOffer.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"
#include "state/GameDatas.h"
#include "widgets/flight/ObjectUI_Fly_Manager.h"

namespace redoubt {

/// The shop's offer of free gems, which comes back every three hours.
class GemShopFreeElement : public GameActor {
    static constexpr int kGemsPerIcon = 10;
    static constexpr int kFewestIcons = 5;
    static constexpr int kMostIcons = 20;

    void OnCreate() override { txtAmount.SetText(ToText(gemPack.amount)); }
    void OnEnable() override { Run(offer_.WaitUntilReady()); }
    void OnClickBtnClaim();

    const GemPack gemPack{Settings().Text("basePack")};
    Label& txtAmount = Find<Label>("txtAmount");
    Widget& center = Find<Widget>("center");
    Button& btn_Claim = Bind("btn_Claim", "OnClickBtnClaim", &GemShopFreeElement::OnClickBtnClaim);
    // Declared after btn_Claim because members are initialised in order of declaration and the
    // offer keeps a reference to that button.
    FreeOffer offer_{GameDatas::timeClaimFreeGem_Target, btn_Claim, Find<Label>("txt_time")};
};

REGISTER_COMPONENT(GemShopFreeElement);

void GemShopFreeElement::OnClickBtnClaim() {
    if (!offer_.Take()) return;
    QuestEventManager::FreeGemClaimed(1);
    EventChallengeListenerManager::FreeGemClaimed(1);
    gemPack.Goods().Grant();
    gemPack.Goods().CountAsEarned();

    // One icon for ten gems, held within 5 to 20: 30 gems give 3, raised to 5; 120 give 12; 500
    // give 50, cut to 20.
    const int icons = std::clamp(gemPack.amount / kGemsPerIcon, kFewestIcons, kMostIcons);
    ObjectUI_Fly_Manager::ToCounter(icons, center, CurrencyType::GEM);
    center.Sibling<Animator>().Play("punch");
    Run(offer_.WaitUntilReady());
}

}  // namespace redoubt
