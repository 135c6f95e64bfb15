/*
 * Switches between the bottom bar's pages and keeps their locks and highlight current. One index
 * serves the pages, the buttons and the frames alike, so all three must stay in the order of the
 * Page enum.
 */
#include "menu/home/TabCtrlBottom.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "menu/shop/ShopCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(TabCtrlBottom);

void TabCtrlBottom::OnClickTab(int index) {
    if (index == kLab && !GameDatas::isUnlockLab()) return;
    if (index == kCards && !GameDatas::IsUnlockFeatureCard()) return;

    // Switched on before the view slides to it, so that the page is there to be seen.
    scrollRect.node.Children()[index]->SetActive(true);
    ShopCtrl::instance()->StopScrolling();
    scrollRect.GoTo(index);
    Highlight(index);
    IndexTab = index;
}

void TabCtrlBottom::OnStart() {
    // Unlocks can change while the menu is open, hence the event as well as the first call.
    EventDispatcher::AddEvent(EventID::OnRefeshUIHome, this, &TabCtrlBottom::RefreshLocks);
    RefreshLocks();
    Highlight(kHome);
}

void TabCtrlBottom::RefreshLocks() {
    cards.Show(GameDatas::IsUnlockFeatureCard());
    labs.Show(GameDatas::isUnlockLab());
}

void TabCtrlBottom::Highlight(int index) {
    for (int i = 0; i < std::ssize(buttons_tab); ++i) {
        frameChooseTab[i]->SetActive(i == index);
        buttons_tab[i]->SetChosen(i == index);
    }
}

}  // namespace redoubt
