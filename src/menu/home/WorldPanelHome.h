#pragma once

#include <string>

#include "engine/ui/PagedView.h"
#include "menu/home/InforBannerHome.h"

namespace redoubt {

/// Chooses the world of the next battle, by its arrows or by a swipe. Each world reached has a page.
class WorldPanelHome : public GameActor {
public:
    /// Takes the nearest world that the player has reached.
    void Choose(int world);

private:
    void OnCreate() override;

    void Previous() { Choose(indexWorld - 1); }
    void Next() { Choose(indexWorld + 1); }
    void SetData();
    void AddPagesUpTo(int world);

    PagedView& pages = Find<PagedView>("pages");
    Label& txtWorld = Find<Label>("txtWorld");
    InforBannerHome& inforBannerHome = Find<InforBannerHome>("InforBannerHome");
    Button& btn_previous = Bind("btn_previous", "Previous", &WorldPanelHome::Previous);
    Button& btn_next = Bind("btn_next", "Next", &WorldPanelHome::Next);
    std::string pageTemplate = Settings().Text("pageTemplate");
    int indexWorld = 0;
};

}  // namespace redoubt
