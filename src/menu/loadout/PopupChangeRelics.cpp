#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/PagedView.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

/// The loadout: one page for the theme songs and one for the relics.
class PopupChangeRelics : public UIPanel {
public:
    PopupChangeRelics() {
        Bind("btnThemes", "OpenTabThemes", [this] { Open(kThemes); });
        Bind("btnRelics", "OpenTabRelics", [this] { Open(kRelics); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupChangeRelics; }

private:
    static constexpr int kThemes = 0;
    static constexpr int kRelics = 1;

    void OnAppear() override {
        UIPanel::OnAppear();
        Open(kThemes);
    }

    void Open(int page) {
        scrollRect.JumpTo(page);
        panelBottom.SetActive(page == kThemes);
        for (const int each : {kThemes, kRelics}) {
            scrollRect.node.Children()[each]->SetActive(each == page);
            selectedTab[each]->SetActive(each == page);
            selectedTab[each]->Parent()->As<Widget>().SetChosen(each == page);
        }
    }

    PagedView& scrollRect = Find<PagedView>("scrollRect");
    Node& panelBottom = Find("panelBottom");
    std::vector<Node*> selectedTab = FindAll("selectedTab");
};

REGISTER_COMPONENT(PopupChangeRelics);

}  // namespace redoubt
