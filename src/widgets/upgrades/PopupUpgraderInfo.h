#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

struct SO_UpgradeInforData;

/// Says what a tower stat does and how far it has been raised. The game is paused while it is open.
class PopupUpgraderInfo : public UIPanel {
public:
    UiPanelType GetId() const override { return UiPanelType::PopupUpgraderInfo; }
    void SetUp(const SO_UpgradeInforData& stat);
    void Close() override;

private:
    Image& icon = Find<Image>("icon");
    Label& txtNameUpgrader = Find<Label>("txtNameUpgrader");
    Label& txtDesc = Find<Label>("txtDesc");
    Label& txtCurLevel = Find<Label>("txtCurLevel");
    Label& txtMaxLevel = Find<Label>("txtMaxLevel");
    ProgressBar& levelBar = Find<ProgressBar>("levelBar");
    /// Whether the levels bought in the running battle count.
    bool isUpgraderInGame = Settings().Bool("isUpgraderInGame", false);
};

}  // namespace redoubt
