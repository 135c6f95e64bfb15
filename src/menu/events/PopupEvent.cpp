/*
 * Switches between the event's two tabs and opens its info panel. Tab buttons and OnAppear both go
 * through ShowTab, which sets pages and buttons together so that they can't disagree. Leaving the
 * popup also restores what lies outside it: Close lets the game time run again, and OnDisable
 * brings back the top currency bar.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanel.h"
#include "framework/time/TimeGame.h"
#include "widgets/currency/CurrencyBar.h"

namespace redoubt {

/// The event's popup: its missions on one tab and its shop on the other, under a currency bar of its own.
class PopupEvent : public UIPanel {
public:
    PopupEvent() {
        Bind("btn_info", "OpenPanelInfor", [this] { panelInfor.SetActive(true); });
        Bind("panelInfor/btn_dismiss", "ClosePanelInfor", [this] { panelInfor.SetActive(false); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupEvent; }

    void Close() override {
        UIPanel::Close();
        TimeGame::SetPause(false);
    }

private:
    enum Tab { kMissions, kShop };

    void OnAppear() override {
        UIPanel::OnAppear();
        ShowTab(kMissions);
    }

    void OnDisable() override {
        UIPanel::OnDisable();
        ShowTab(kMissions);
        // The top bar may not exist at this moment, so its instance is checked first.
        if (TopUI_Currency* bar = TopUI_Currency::instance()) bar->node.SetActive(true);
    }

    void ShowTab(Tab shown) {
        for (const Tab tab : {kMissions, kShop}) {
            tabs[tab]->SetActive(tab == shown);
            selectedTab[tab]->SetChosen(tab == shown);
        }
    }

    // Both arrays are indexed by Tab, so their entries must stay in the order of the enum.
    Node* const tabs[2] = {&Find("TabMissionsChallenge"), &Find("TabEventShopChallenge")};
    Button* const selectedTab[2] = {&Bind("btn_missions", "OpenTabMissions", [this] { ShowTab(kMissions); }),
                                    &Bind("btn_shop", "OpenTabEventShop", [this] { ShowTab(kShop); })};
    Node& panelInfor = Find("panelInfor");
};

REGISTER_COMPONENT(PopupEvent);

}  // namespace redoubt
