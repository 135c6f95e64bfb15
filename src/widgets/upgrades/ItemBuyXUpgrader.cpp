/*
 * Marks and stores the shared buy-x count. The widget keeps no selection of its own: a tap only
 * writes its bonus to GameDatas, and Refresh compares the two again on enabling and on either
 * event.
 */
#include "engine/layout/ComponentTypes.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventDispatcher.h"
#include "state/GameDatas.h"

namespace redoubt {

/// One choice of how many levels a purchase buys. Each level of the lab's research reveals another.
class ItemBuyXUpgrader : public GameActor {
    void OnCreate() override {
        EventDispatcher::AddEvent(EventID::OnUpgradeSubjectSuccessLab, this, &ItemBuyXUpgrader::Refresh);
        EventDispatcher::AddEvent(EventID::OnChangeCountBuyX, this, &ItemBuyXUpgrader::Refresh);
    }

    void OnEnable() override { Refresh(); }

    void OnUsingBuyX() { GameDatas::CountBuyXUpgrader.Set(bonus); }

    void Refresh() {
        button.SetChosen(bonus == GameDatas::CountBuyXUpgrader());
        // Strictly below the level: at lab level 2, indices 0 and 1 show and index 2 stays hidden.
        node.SetActive(index < GameDatas::GetLevelSubjectLab(IdSubjectType::BUYX));
    }

    Button& button = Bind(Sibling<Button>(), "OnUsingBuyX", &ItemBuyXUpgrader::OnUsingBuyX);
    int bonus = Settings().Int("bonus");
    int index = Settings().Int("index");
};

REGISTER_COMPONENT(ItemBuyXUpgrader);

}  // namespace redoubt
