#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "framework/actors/Singleton.h"
#include "framework/panels/UIPanel.h"

namespace redoubt {

class PanelUpgradeGamePlay;

/// The overlay of every battle. It decides which tab of the shop is open and opens the side menu; its
/// counters and buttons look after themselves.
class ScreenGamePlay : public Singleton<ScreenGamePlay, UIPanel> {
public:
    ScreenGamePlay();
    UiPanelType GetId() const override { return UiPanelType::ScreenGamePlay; }

    /// Shows a tab of the shop. A second tap on the open tab folds the shop away.
    void OnClickBtnTab(int index);
    /// As a tap on a tab that is not open, and never dropped for coming too soon after another.
    void OpenTab(int index);
    void OnOpenTabBottom();
    /// Whether the shop has finished unfolding.
    bool IsShopOpen() const;
    bool IsMenuOpen() const { return menuSettingGame.IsActive(); }
    int IndexTab() const { return indexTab; }
    /// The node of each `TabUpgradeView`.
    const std::vector<Node*>& TabUpgrades() const { return tabUpgrades; }

    /// Slide the whole overlay in and out.
    void PlayOpenAnimation();
    void PlayCloseAnimation();

    /// Whether the shop is unfolded.
    bool isActiveTab = true;
    Node& tutorialPressAndHold = Find("tutorialPressAndHold");

private:
    void OnStart() override;

    void SetIndexTab(int index);
    void InActiveTab(int index);
    void ResetTabClick() { isTabClicked = false; }
    void CloseTabBottom();
    void LightTabButton(int index, bool lit);
    void BtnSettings() { menuSettingGame.SetActive(true); }
    void OpenPanelUW() { panelUW.SetActive(!panelUW.IsActive()); }

    Animator& animContentPanelTop = Find<Animator>("animContentPanelTop");
    Animator& animContentPanelBottom = Find<Animator>("animContentPanelBottom");
    PanelUpgradeGamePlay& containerUpgrader;
    std::vector<Button*> animatorBtns =
        BindAll("animatorBtns", "OnClickBtnTab", &ScreenGamePlay::OnClickBtnTab);
    std::vector<Node*> tabUpgrades = FindAll("TabUpgradeView");
    Node& menuSettingGame = Find("MenuSettingGame");
    Node& panelUW = Find("panelUW");
    int indexTab = 0;
    int lastClickedButton = -1;
    bool isTabClicked = false;
};

}  // namespace redoubt
