/*
 * Makes list entries from a layout, fills each with a module's tile and level, and hands the
 * module to the shared PanelTechInfor when the entry is tapped.
 */
#include "menu/tech/ItemTechView.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/language/LanguageManager.h"
#include "menu/tech/PanelTechInfor.h"

namespace redoubt {

REGISTER_COMPONENT(ItemTechView);

ItemTechView& ItemTechView::Create(const ItemTechSystemData& module, Node& parent) {
    auto& view = Layout::Instantiate<ItemTechView>("tech/ItemTechView", parent);
    view.SetUp(module);
    return view;
}

void ItemTechView::SetUp(const ItemTechSystemData& module) {
    // This copy is what OnClick shows later, so the caller's module need not outlive the call.
    cellData = module;
    Find<TechTile>("TechTile").SetUp(module);
    txtLevel.SetText(LanguageManager::Format("tech_level", module.level));
}

void ItemTechView::OnClick() {
    PanelTechInfor::instance()->SetUp(cellData);
}

}  // namespace redoubt
