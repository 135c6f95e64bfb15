/*
 * Shows one relic reward and hands it over once its badge mark was reached. Setup must come first,
 * as the other methods read cellData; Reach then sets isClaim, and a tap runs ClaimRelic, which
 * unlocks the relic and opens PanelClaimedRelic.
 */
#include "menu/events/missions/RelicRewardElement.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/language/LanguageManager.h"
#include "menu/events/missions/PanelClaimedRelic.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(RelicRewardElement);

void RelicRewardElement::Setup(const RelicData& relic) {
    // An empty cellData also counts as different. Setting the same relic again keeps a mark
    // already reached.
    if (cellData != relic) isClaim = false;
    cellData = relic;
    tile.SetUp(relic);
    txtName.SetText(LanguageManager::GetText(EnumName(relic.typeRelic)));
    txtDesc.SetText(LanguageManager::GetText("receive_when_enough") + " " + ToText(amount));
    Refresh();
}

void RelicRewardElement::Reach(float badges) {
    // With a mark of 50, Reach(50) sets isClaim, and a later Reach(20) returns here and leaves it
    // set.
    if (!cellData || badges < amount) return;
    isClaim = true;
    Refresh();
}

bool RelicRewardElement::IsOwned() const {
    return GameDatas::IsRelicUnlock(cellData->typeRelic);
}

void RelicRewardElement::Refresh() {
    const bool isEpic = cellData->typeRarityRelic == TypeRarityRelic::Epic;
    panelRareClaimed.SetActive(IsOwned() && !isEpic);
    panelEpicClaimed.SetActive(IsOwned() && isEpic);
    txtDesc.node.SetActive(!IsOwned());
}

void RelicRewardElement::ClaimRelic() {
    if (!isClaim || IsOwned()) return;
    GameDatas::RelicUnlock(cellData->typeRelic);
    PanelClaimedRelic::instance()->SetUp(*cellData);
    Refresh();
}

}  // namespace redoubt
