#include "menu/home/ScreenMainMenu.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/panels/Board_UIs.h"
#include "state/GameDatas.h"
#include "widgets/currency/CurrencyBar.h"

namespace redoubt {

REGISTER_COMPONENT(ScreenMainMenu);

ScreenMainMenu::ScreenMainMenu() {
    BindPopup("btn_dailyQuest", "BtnDailyQuest", UiPanelType::PopupDailyQuest);
    BindPopup("obj_BtnBeginnerQuest", "BtnQuestsReward", UiPanelType::PopupQuestReward);
    BindPopup("btn_milestones", "BtnMileStones", UiPanelType::PopupMileStones);
    BindPopup("btn_weapons", "BtnUltimateWeapon", UiPanelType::PopupUltimateWeapon);
    BindPopup("btn_relics", "BtnChange", UiPanelType::PopupChangeRelics);
    BindPopup("btn_tech", "BtnTechSystem", UiPanelType::PopupTechSystem);
    BindPopup("btn_info", "BtnInfo", UiPanelType::PopupInfo);
    BindPopup("btn_setting", "BtnSetting", UiPanelType::PopupSettingsHome);

    Bind("btn_dailyGift", "BtnDailyReward", &ScreenMainMenu::BtnDailyReward);
    Bind("btn_event", "BtnEvent", &ScreenMainMenu::BtnEvent);
    Bind("btn_luckyDraw", "BtnLuckyDraw", &ScreenMainMenu::BtnLuckyDraw);
    Bind("btn_arena", "BtnArena", &ScreenMainMenu::BtnArena);
}

void ScreenMainMenu::BindPopup(std::string_view button, std::string_view handlerName, UiPanelType popup) {
    Bind(button, handlerName, [popup] { Gui().OpenBoard(popup); });
}

void ScreenMainMenu::BtnDailyReward() {
    if (GameDatas::isUnlockDailyGift()) Gui().OpenBoard(UiPanelType::PopupDailyGift);
}

void ScreenMainMenu::BtnEvent() {
    TopUI_Currency::instance()->node.SetActive(false);
    Gui().OpenBoard(UiPanelType::PopupEvent);
}

void ScreenMainMenu::BtnLuckyDraw() {
    if (GameDatas::isUnlockLuckyDraw()) Gui().OpenBoard(UiPanelType::PopupLuckyDraw);
}

void ScreenMainMenu::BtnArena() {
    if (GameDatas::IsUnlockFeatureArena()) Gui().OpenBoard(UiPanelType::PopupArena);
}

}  // namespace redoubt
