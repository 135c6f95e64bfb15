#pragma once

#include <string_view>

#include "framework/panels/UIPanel.h"

namespace redoubt {

/// The home screen, under every popup of the menu.
class ScreenMainMenu : public UIPanel {
public:
    ScreenMainMenu();

    UiPanelType GetId() const override { return UiPanelType::ScreenMainMenu; }

private:
    void BindPopup(std::string_view button, std::string_view handlerName, UiPanelType popup);

    void BtnDailyReward();
    void BtnEvent();
    void BtnLuckyDraw();
    void BtnArena();
};

}  // namespace redoubt
