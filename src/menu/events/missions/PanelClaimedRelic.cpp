/*
 * Fills a popup with a relic's tile, name and effect, shows it, and hides it after a delay or on a
 * tap.
 */
#include "menu/events/missions/PanelClaimedRelic.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "rules/ConfigManager.h"
#include "rules/relics/RelicsCtrl.h"

namespace redoubt {

namespace {

constexpr double kShownSeconds = 2.5;

}  // namespace

REGISTER_COMPONENT(PanelClaimedRelic);

PanelClaimedRelic::PanelClaimedRelic() {
    Bind("btn_dismiss", "OnCLose", &PanelClaimedRelic::OnCLose);
}

void PanelClaimedRelic::SetUp(const RelicData& relic) {
    const RelicManagerSO& relics = Cfg().relicsCtrl.manager;
    tile.SetUp(relic);
    txtName.SetText(relics.Name(relic.typeRelic));
    txtEffect.SetText(relics.Description(relic.typeRelic));
    // Comes after the texts are set: activating the node leads to OnEnable, which starts the
    // CloseLater countdown.
    node.SetActive(true);
}

Routine PanelClaimedRelic::CloseLater() {
    // Counts real time, so a paused game doesn't hold the panel open.
    co_await RealSeconds(kShownSeconds);
    OnCLose();
}

}  // namespace redoubt
