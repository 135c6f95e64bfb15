/*
 * Connects the home screen's buttons to their popups and does the work due when the menu is
 * entered. Buttons without conditions share BindPopup, while those with a lock or a side effect
 * have handlers of their own. On start it may offer an interrupted battle, then runs the tutorial
 * step, and after that follows events that keep the avatar and the beginner dot current. What has
 * been unlocked, resumed or already offered is read from GameDatas.
 */
#include "menu/home/ScreenMainMenu.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/panels/Board_UIs.h"
#include "menu/home/MenuVisit.h"
#include "menu/home/WorldPanelHome.h"
#include "menu/profile/AvatarSource.h"
#include "menu/tasks/BeginnerQuest_SO.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"
#include "widgets/currency/CurrencyBar.h"

namespace redoubt {
namespace {

// Run when the menu appears after an arena battle. The wait of one second does not block the
// screen, so the player can open something else in the meantime.
Routine ReopenArena() {
    co_await Seconds(1);
    // A popup opened meanwhile may have hidden the bar, and now makes way without being closed.
    TopUI_Currency::instance()->node.SetActive(true);
    GameActor::Gui().OpenBoard(UiPanelType::PopupArena);
}

}  // namespace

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
    BindPopup("btn_tips", "BtnFlipImage", UiPanelType::PopupFlipImage);
    BindPopup("btn_goldenHours", "BtnNewTextX2", UiPanelType::PopupNewText);

    Bind("btn_play", "BtnPlayGame", &ScreenMainMenu::BtnPlayGame);
    Bind("btn_dailyGift", "BtnDailyReward", &ScreenMainMenu::BtnDailyReward);
    Bind("btn_event", "BtnEvent", &ScreenMainMenu::BtnEvent);
    Bind("btn_luckyDraw", "BtnLuckyDraw", &ScreenMainMenu::BtnLuckyDraw);
    Bind("btn_arena", "BtnArena", &ScreenMainMenu::BtnArena);
    Bind("btn_ranking", "BtnRank", &ScreenMainMenu::BtnRank);
    Bind("btn_more", "DropDownChallenge", &ScreenMainMenu::DropDownChallenge);
}

void ScreenMainMenu::OnCreate() {
    // The call also does the day's bookkeeping, so it is needed even where the button ends up
    // hidden.
    obj_BtnBeginnerQuest.SetActive(MenuVisit::CheckActiveBeginnerQuests());
}

void ScreenMainMenu::OnAppear() {
    UIPanel::OnAppear();
    MenuVisit::ResetDataTutorial();
    if (Gm().isBattleArena) Run(ReopenArena());
}

void ScreenMainMenu::OnStart() {
    // In this order: the very first visit offers no battle.
    OfferInterruptedBattle();
    // Clears IsFirstTimeGoHome, which the offer above reads. The other way round, a first visit
    // would no longer be recognised there.
    MenuVisit::StartTutorial();

    EventDispatcher::AddEvent(EventID::OnChangedAvatar, this, &ScreenMainMenu::ChangeInforUser);
    // The event only reports later changes, so the present avatar has to be drawn once by hand.
    // The dot below is handled the same way.
    ChangeInforUser();

    EventDispatcher::AddEvent(EventID::OnBeginnerQuestProgressChanged, this,
                              &ScreenMainMenu::ShowBeginnerDot);
    EventDispatcher::AddEvent(EventID::OnBeginnerQuestClaim, this, &ScreenMainMenu::ShowBeginnerDot);
    ShowBeginnerDot();
}

void ScreenMainMenu::OfferInterruptedBattle() {
    if (!GameDatas::IsActiveWelcomeBack()) return;

    // Used up before the checks below, so the offer is dropped, not postponed, when one of them
    // fails.
    GameDatas::ActiveWelcomeBack(false);
    const int world = GameDatas::GetWorldInResume();
    if (GameDatas::IsFirstTimeGoHome() || !GameDatas::IsResumeWave(world)) return;

    // Choose stores the world as CurrentWorld, from which the popup takes its picture, name and
    // wave. It therefore has to run before the popup opens.
    Find<WorldPanelHome>("WorldPanelHome").Choose(world);
    Gui().OpenBoard(UiPanelType::PopupResumeGame);
}

void ScreenMainMenu::ChangeInforUser() {
    imgAvatar.SetPicture(AvatarSource::Shared().Chosen().sprite);
}

void ScreenMainMenu::ShowBeginnerDot() {
    obj_notiBeginnerQuest.SetActive(CheckNotiBeginnerQuest());
}

void ScreenMainMenu::BindPopup(std::string_view button, std::string_view handlerName, UiPanelType popup) {
    // The popup's id is captured by value, since the handler runs long after this call has
    // returned.
    Bind(button, handlerName, [popup] { Gui().OpenBoard(popup); });
}

void ScreenMainMenu::BtnPlayGame() {
    // Asks about the world chosen now, which need not be the one offered on start. With a battle
    // to resume, the popup decides how the game starts.
    if (GameDatas::IsResumeWave(GameDatas::CurrentWorld())) {
        Gui().OpenBoard(UiPanelType::PopupResumeGame);
    } else {
        Gm().PlayGame(false);
    }
}

void ScreenMainMenu::BtnDailyReward() {
    // A locked feature ignores the click. TabHomeCtrl draws the lock from the same condition, so
    // the two must be changed together.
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

void ScreenMainMenu::BtnRank() {
    if (GameDatas::isUnlockRanking()) Gui().ShowPanelNoti();
}

void ScreenMainMenu::DropDownChallenge() {
    // The flag still holds the state before the click: at false it plays "Open" and then turns
    // true.
    animatorDropDownChallenge.Play(isDropDown ? "Close" : "Open");
    isDropDown = !isDropDown;
}

}  // namespace redoubt
