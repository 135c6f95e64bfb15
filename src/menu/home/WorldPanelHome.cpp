/*
 * Keeps the chosen world, its page, the arrows and the texts in step. Arrows, swipes and refresh
 * events all go through Choose, which is also where the choice is stored in GameDatas.
 */
#include "menu/home/WorldPanelHome.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "framework/events/EventDispatcher.h"
#include "menu/home/WorldLooks.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

int HighestWorld() {
    return std::clamp(GameDatas::GetHighestWorld(), 0, static_cast<int>(WorldType::WORLD13));
}

}  // namespace

REGISTER_COMPONENT(WorldPanelHome);

void WorldPanelHome::Choose(int world) {
    const int highest = HighestWorld();
    // With worlds 0 to 4 reached, a request for 5 gives 4 and one for -1 gives 0, so the arrows
    // need no checks of their own.
    indexWorld = std::clamp(world, 0, highest);
    GameDatas::CurrentWorld.Set(indexWorld);

    // The pages must exist before the view can go to one.
    AddPagesUpTo(highest);
    pages.GoTo(indexWorld);
    btn_previous.SetGreyed(indexWorld == 0);
    btn_next.SetGreyed(indexWorld == highest);
    txtWorld.SetText(WorldName(indexWorld));
    inforBannerHome.InitData();
}

void WorldPanelHome::OnCreate() {
    EventDispatcher::AddEvent(EventID::OnRefeshUIHome, this, &WorldPanelHome::SetData);
    pages.onSwiped.Connect(*this, [this](int page) { Choose(page); });
    // Creation starts from the highest world and overwrites the stored choice; a later refresh
    // keeps it.
    Choose(HighestWorld());
    pages.JumpTo(indexWorld);
}

void WorldPanelHome::SetData() {
    Choose(GameDatas::CurrentWorld());
}

void WorldPanelHome::AddPagesUpTo(int world) {
    // Starts at the number of pages present, so repeated calls add only what is missing: with 3
    // pages and world 4, pages 3 and 4.
    for (int page = pages.PageCount(); page <= world; ++page) {
        Layout::Instantiate(pageTemplate, pages.node)
            .Require("planet")
            .As<Image>()
            .SetPicture(PlanetOf(page));
    }
}

}  // namespace redoubt
