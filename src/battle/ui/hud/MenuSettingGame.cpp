/*
 * Drives the side menu from its opening animation to its closing one, and the pages and popups
 * reached from it. Opening a page pauses the game and closing it resumes; the menu's node is
 * switched off only when the closing animation has ended.
 */
#include "battle/ui/hud/MenuSettingGame.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Interface.h"
#include "framework/panels/Board_UIs.h"
#include "framework/time/TimeGame.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// For a popup that lifts the pause when it closes.
void OpenPaused(UiPanelType popup) {
    // Pauses only if the popup did open, as otherwise nothing would be there to lift the pause.
    if (GameActor::Gui().OpenAndReturnBoard(popup)) TimeGame::SetPause(true);
}

}  // namespace

REGISTER_COMPONENT(MenuSettingGame);

MenuSettingGame::MenuSettingGame() {
    Bind("btn_fold", "Close", &MenuSettingGame::Close);
    Bind("btn_setting", "OpenSetting", &MenuSettingGame::OpenSetting);
    Bind("btn_endWave", "EndWave", &MenuSettingGame::OpenSetting);
    Bind("btnTabShop", "OpenShop", [this] { OpenTab(tabShop); });
    Bind("btn_challenge", "OpenChallenge", &MenuSettingGame::OpenChallenge);
    Bind("btn_bonusGold", "BonusReward", &MenuSettingGame::BonusReward);
    Bind("btn_closeTab", "CloseTab", &MenuSettingGame::CloseTab);
    // Other animations complete here too, so the state is checked; reacting to "Open" would hide
    // the menu as soon as it had appeared.
    anim.onComplete.Connect(*this, [this](std::string_view state) {
        if (state == "Close") ActiveBtnMenu();
    });
}

void MenuSettingGame::OnEnable() {
    btnTabCards.node.SetActive(GameDatas::IsUnlockFeatureCard());
    btnTabLabs.node.SetActive(GameDatas::isUnlockLab());
    // Needs `SetOpener` to have been called before the menu is first enabled, as the pointer
    // starts null.
    btnMenuSetting->SetActive(false);
    // Undoes what the last `Close` set, or the reopened menu would not respond.
    drawer.inert = false;
    anim.Play("Open");
}

void MenuSettingGame::OpenSetting() {
    Gui().OpenBoard(UiPanelType::PopupSetting);
}

void MenuSettingGame::OpenChallenge() {
    OpenPaused(UiPanelType::PopupEvent);
}

void MenuSettingGame::BonusReward() {
    if (!GameDatas::isX_2Gold()) OpenPaused(UiPanelType::PopupBonusGold);
}

void MenuSettingGame::OpenTab(Node& page) {
    ShowPageFrame(true);
    page.SetActive(true);
}

void MenuSettingGame::CloseTab() {
    // Which page is open is not recorded, so all three are switched off.
    for (Node* page : {&tabCards, &tabLabs, &tabShop}) page->SetActive(false);
    ShowPageFrame(false);
}

void MenuSettingGame::ShowPageFrame(bool shown) {
    TimeGame::SetPause(shown);
    parentTab.SetActive(shown);
    // The counters are looked up from the canvas above this node.
    node.GetInParents<Canvas>()->Find("pageCounters").SetActive(shown);
}

void MenuSettingGame::Close() {
    // A page opened now would vanish with the menu and leave the game paused.
    drawer.inert = true;
    anim.Play("Close");
}

void MenuSettingGame::ActiveBtnMenu() {
    btnMenuSetting->SetActive(true);
    node.SetActive(false);
}

}  // namespace redoubt
