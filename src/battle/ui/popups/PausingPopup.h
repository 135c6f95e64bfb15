#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/time/TimeGame.h"

namespace redoubt {

/// A popup that holds the battle still until it is closed.
class PausingPopup : public UIPanel {
public:
    void Close() override {
        UIPanel::Close();
        TimeGame::SetPause(false);
    }

protected:
    void OnAppear() override {
        UIPanel::OnAppear();
        TimeGame::SetPause(true);
    }
};

}  // namespace redoubt
