/*
 * Collects the panels among its child nodes by id and keeps the opened ones in a list, the newest
 * last. Opening a panel hides the previous top, and closing one activates whichever is then last.
 * OnCreate has to fill the map before a panel can be found.
 */
#include "framework/panels/Board_UIs.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

Routine ShowForASecond(Node& notice) {
    notice.SetActive(true);
    co_await Seconds(1);
    notice.SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(Board_UIs);

void Board_UIs::OnCreate() {
    Singleton::OnCreate();
    for (const auto& child : node.Children()) {
        UIPanel* panel = child->Get<UIPanel>();
        if (!panel) continue;
        const UiPanelType id = panel->GetId();
        if (panel->IsMainScreen()) {
            // The main screen stays out of dicBoards, so GetBoard doesn't return it and it isn't
            // opened or closed by id.
            uiParent = panel;
        } else if (!dicBoards.emplace(id, panel).second) {
            throw AssetError(child->source, "a second panel has the id " + EnumName(id));
        }
    }
}

UIPanel* Board_UIs::OpenAndReturnBoard(UiPanelType id) {
    UIPanel* panel = GetBoard(id);
    if (!panel) {
        Log::Info(fmt::format("{0} is not exits.", EnumName(id)));
        return nullptr;
    }
    // One that is still leaving would swallow this opening.
    if (panel->IsClosing()) panel->Hide();
    panel->node.SetActive(true);

    // Taken out first, or a panel already on top would be hidden by the next line. With A and B
    // open, opening A again gives B, A.
    std::erase(boardsActive, panel);
    if (!boardsActive.empty()) boardsActive.back()->node.SetActive(false);
    boardsActive.push_back(panel);
    return panel;
}

void Board_UIs::CloseBoard(UiPanelType id) {
    if (!IsBoardOpening(id)) return;
    GetBoard(id)->node.SetActive(false);
    std::erase(boardsActive, GetBoard(id));
    if (!boardsActive.empty()) boardsActive.back()->node.SetActive(true);
}

bool Board_UIs::IsBoardOpening(UiPanelType id) const {
    // An unknown id gives null, which is never in the list, so CloseBoard returns before it uses
    // the pointer.
    return std::ranges::count(boardsActive, GetBoard(id)) > 0;
}

bool Board_UIs::IsPopupShown() const {
    return std::ranges::any_of(boardsActive, &UIPanel::IsEnabled);
}

UIPanel* Board_UIs::GetBoard(UiPanelType id) const {
    const auto found = dicBoards.find(id);
    return found == dicBoards.end() ? nullptr : found->second;
}

void Board_UIs::ShowPanelNoti() {
    // Stopping the earlier run keeps it from hiding the notice before the new second is over.
    notice_.Stop();
    notice_ = Run(ShowForASecond(Find("panelNoti")));
}

}  // namespace redoubt
