/*
 * Matches pages and buttons by position alone, so their order must agree; an index beyond both
 * deselects everything.
 */
#include "framework/buttons/TabsManager.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(TabsManager);

void TabsManager::SetTab(int index) {
    for (int i = 0; const auto& page : tabs.Children()) page->SetActive(i++ == index);
    for (int i = 0; ButtonTab * button : buttonTabs) button->Activate(i++ == index);
}

}  // namespace redoubt
