#pragma once

#include "engine/animation/Animator.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// The battle's side menu. The battle goes on beside it, and pauses for whatever it opens.
class MenuSettingGame : public GameActor {
public:
    MenuSettingGame();

    /// The button that opens the menu, which is hidden while the menu is there.
    void SetOpener(Node& button) { btnMenuSetting = &button; }

private:
    void OnEnable() override;

    void OpenSetting();
    void OpenChallenge();
    void BonusReward();
    void OpenTab(Node& page);
    void CloseTab();
    void ShowPageFrame(bool shown);
    void Close();
    void ActiveBtnMenu();

    Animator& anim = Sibling<Animator>();
    Widget& drawer = Find<Widget>("drawer");
    Node& parentTab = Find("parentTab");
    Node& tabCards = Find("tabCards");
    Node& tabLabs = Find("tabLabs");
    Node& tabShop = Find("tabShop");
    Button& btnTabCards = Bind("btnTabCards", "OpenCard", [this] { OpenTab(tabCards); });
    Button& btnTabLabs = Bind("btnTabLabs", "OpenLab", [this] { OpenTab(tabLabs); });
    Node* btnMenuSetting = nullptr;
};

}  // namespace redoubt
