/*
 * Switches the loadout between its two pages and shows or hides the help panel. Each appearance
 * and both tab buttons go through Open, which moves the view and updates the pages and tab marks
 * together.
 */
#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/PagedView.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

/// The loadout: one page for the theme songs and one for the relics.
class PopupChangeRelics : public UIPanel {
public:
    PopupChangeRelics() {
        Bind("btnThemes", "OpenTabThemes", &PopupChangeRelics::OpenTabThemes);
        Bind("btnRelics", "OpenTabRelics", &PopupChangeRelics::OpenTabRelics);
        Bind("btnHelp", "OpenPanelInfor", &PopupChangeRelics::OpenPanelInfor);
        Bind("btnRelicHelp", "OpenPanelInforRelic", &PopupChangeRelics::OpenPanelInfor);
        Bind("panelInfor/btn_dismiss", "ClosePanelInfor", [this] { panelInfor.SetActive(false); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupChangeRelics; }

private:
    // These numbers index both the children of scrollRect and selectedTab, so the layout must keep
    // the songs first and the relics second in each.
    static constexpr int kThemes = 0;
    static constexpr int kRelics = 1;

    void OnAppear() override {
        UIPanel::OnAppear();
        // Starts on the songs each time, whichever tab was open before.
        OpenTabThemes();
    }

    void OpenTabThemes() { Open(kThemes); }
    void OpenTabRelics() { Open(kRelics); }
    void OpenPanelInfor() { panelInfor.SetActive(true); }

    void Open(int page) {
        scrollRect.JumpTo(page);
        panelBottom.SetActive(page == kThemes);
        for (const int each : {kThemes, kRelics}) {
            scrollRect.node.Children()[each]->SetActive(each == page);
            selectedTab[each]->SetActive(each == page);
            // The mark lies inside its tab, so the chosen look goes to the parent.
            selectedTab[each]->Parent()->As<Widget>().SetChosen(each == page);
        }
    }

    PagedView& scrollRect = Find<PagedView>("scrollRect");
    Node& panelInfor = Find("panelInfor");
    Node& panelBottom = Find("panelBottom");
    std::vector<Node*> selectedTab = FindAll("selectedTab");
};

REGISTER_COMPONENT(PopupChangeRelics);

}  // namespace redoubt
