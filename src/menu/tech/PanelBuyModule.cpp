/*
 * Refills a grid with the modules of the latest purchase and lets the items grow in, each delayed
 * by its place in the grid.
 */
#include "menu/tech/PanelBuyModule.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/tween/Tween.h"
#include "menu/tech/ItemTechView.h"

namespace redoubt {

REGISTER_COMPONENT(PanelBuyModule);

PanelBuyModule::PanelBuyModule() {
    for (const char* button : {"btn_dismiss", "btnContinue"}) {
        Bind(button, "Close", [this] { node.SetActive(false); });
    }
}

void PanelBuyModule::Reveal(const std::vector<ItemTechSystemData>& modules) {
    node.SetActive(true);
    itemTechModules.node.DestroyChildren();
    for (int index = 0; index < std::ssize(modules); ++index) {
        Node& item = ItemTechView::Create(modules[index], itemTechModules.node).node;
        // Row plus column, by integer division and remainder. With 5 columns, index 7 is row 1,
        // column 2, so it starts with index 3, after three delays.
        const int diagonal = index / columns + index % columns;
        ScaleToOne(item, diagonal * delayBetweenItems);
    }
}

void PanelBuyModule::ScaleToOne(Node& item, float delay) {
    // Set at once, so that an item stays invisible while its delay runs.
    item.SetScale(0);
    Tween::Scale(item, 1, kGrowSeconds).Ease(EasingType::Linear).Delay(delay);
}

}  // namespace redoubt
