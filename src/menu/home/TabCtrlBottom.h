#pragma once

#include <vector>

#include "engine/ui/PagedView.h"
#include "framework/actors/Singleton.h"
#include "menu/home/FeatureLock.h"

namespace redoubt {

/// The bar at the bottom of the home screen, and the five pages that it slides between.
class TabCtrlBottom : public Singleton<TabCtrlBottom> {
public:
    enum Page { kWorkshop, kCards, kHome, kLab, kShop };

    /// Does nothing for a page that is still locked.
    void OnClickTab(int index);

    int IndexTab = kHome;
    const std::vector<Button*> buttons_tab = BindAll("buttons_tab", "OnClickTab", &TabCtrlBottom::OnClickTab);

private:
    void OnStart() override;
    void RefreshLocks();
    void Highlight(int index);

    PagedView& scrollRect = Find<PagedView>("scrollRect");
    std::vector<Node*> frameChooseTab = FindAll("frameChooseTab");
    FeatureLock cards{Find("unlockBtnCards"), Find("lockBtnCards")};
    FeatureLock labs{Find("unlockBtnLabs"), Find("lockBtnLabs")};
};

}  // namespace redoubt
