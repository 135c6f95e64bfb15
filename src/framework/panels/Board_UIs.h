#pragma once

#include <map>
#include <vector>

#include "framework/actors/Singleton.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

/// The scene's panels, which are its direct children, opened by id. Opening one hides the one opened before;
/// the main screen stays under them all.
class Board_UIs : public Singleton<Board_UIs> {
public:
    /// Null, after a line in the log, when the scene has no such panel.
    UIPanel* OpenAndReturnBoard(UiPanelType id);
    template <class Panel>
    Panel* OpenAndReturnBoard(UiPanelType id) {
        return dynamic_cast<Panel*>(OpenAndReturnBoard(id));
    }
    void OpenBoard(UiPanelType id) { OpenAndReturnBoard(id); }
    /// Hides the panel and shows the one opened before it.
    void CloseBoard(UiPanelType id);

    bool IsBoardOpening() const { return !boardsActive.empty(); }
    bool IsBoardOpening(UiPanelType id) const;
    /// Whether any panel but the main screen is on show right now.
    bool IsPopupShown() const;
    UIPanel* GetBoard(UiPanelType id) const;
    UIPanel* UiParent() const { return uiParent; }

    /// Shows the scene's short notice for a second.
    void ShowPanelNoti();

private:
    void OnCreate() override;

    std::map<UiPanelType, UIPanel*> dicBoards;
    /// The top is the last. A panel that closes itself stays here.
    std::vector<UIPanel*> boardsActive;
    UIPanel* uiParent = nullptr;
    RoutineHandle notice_;
};

}  // namespace redoubt
