/*
 * Fills one shared sheet with a relic's tile, name and description and shows it until dismissed;
 * each call replaces the relic shown before.
 */
#include "menu/loadout/PanelInfoRelic.h"

#include "engine/layout/ComponentTypes.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"

namespace redoubt {

REGISTER_COMPONENT(PanelInfoRelic);

PanelInfoRelic::PanelInfoRelic() {
    Bind("btn_dismiss", "Close", [this] { node.SetActive(false); });
}

void PanelInfoRelic::SetUp(const RelicData& relic) {
    const RelicManagerSO& relics = Cfg().relicsCtrl.manager;
    node.SetActive(true);
    tile_.SetUp(relic);
    txtName.SetText(relics.Name(relic.typeRelic));
    txtDesc.SetText(relics.Description(relic.typeRelic));
}

}  // namespace redoubt
