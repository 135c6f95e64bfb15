/*
 * Runs the battle overlay: which shop tab shows, whether the shop is folded, and the slide in and
 * out. Taps pass through a short lock and then either open a tab or fold the shop, while direct
 * calls to open a tab skip the lock. The camera's cinematic mode is on while the shop is folded
 * and off while it is open.
 */
#include "battle/ui/ScreenGamePlay.h"

#include <utility>

#include "battle/map/CameraController.h"
#include "battle/ui/hud/MenuSettingGame.h"
#include "battle/ui/shop/PanelUpgradeGamePlay.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/tween/Tween.h"
#include "rules/TutorialCues.h"

namespace redoubt {
namespace {

constexpr float kTabLockSeconds = 0.2f;

/// A tutorial points at places on the map, which must then hold still.
bool MayMoveCamera() {
    const TutorialCues* tutorial = TutorialCues::Current();
    return !tutorial || !tutorial->isActiveTutorial;
}

}  // namespace

REGISTER_COMPONENT(ScreenGamePlay);

ScreenGamePlay::ScreenGamePlay() : containerUpgrader(Find<PanelUpgradeGamePlay>("containerUpgrader")) {
    // The side menu is given its opener here because it hides that button whenever it is enabled.
    menuSettingGame.As<MenuSettingGame>().SetOpener(
        Bind("btnMenuSetting", "BtnSettings", &ScreenGamePlay::BtnSettings).node);
    Bind("btn_weapons", "OpenPanelUW", &ScreenGamePlay::OpenPanelUW);
}

void ScreenGamePlay::OnStart() {
    PlayOpenAnimation();
    // Opens the first tab through the tap path, which also starts the tap lock.
    OnClickBtnTab(0);
}

void ScreenGamePlay::OnClickBtnTab(int index) {
    // The first tap takes the lock and later ones are dropped until the delayed call frees it.
    if (std::exchange(isTabClicked, true)) return;
    Tween::DelayedCall(*this, kTabLockSeconds, [this] { ResetTabClick(); });

    // Folding keeps `lastClickedButton`, so the fold test is what lets the same tab reopen: tap 1
    // opens it, tap 1 again folds the shop, a third tap on 1 opens it once more.
    if (containerUpgrader.IsFolded() || index != lastClickedButton) return OpenTab(index);
    panelUW.SetActive(false);
    CloseTabBottom();
}

void ScreenGamePlay::OpenTab(int index) {
    // The index must change first, since `OnOpenTabBottom` lights the button of `indexTab`.
    SetIndexTab(index);
    panelUW.SetActive(false);
    OnOpenTabBottom();
    lastClickedButton = index;
}

bool ScreenGamePlay::IsShopOpen() const {
    // The flag flips as soon as opening starts; the container's own state makes this wait for the
    // unfolding to end.
    return isActiveTab && containerUpgrader.IsUnfolded();
}

void ScreenGamePlay::SetIndexTab(int index) {
    // `indexTab` begins at 0, so opening tab 0 at the start switches no page and relies on that
    // page being active already.
    if (index == indexTab) return;
    InActiveTab(indexTab);
    indexTab = index;
    tabUpgrades.at(indexTab)->SetActive(true);
}

void ScreenGamePlay::InActiveTab(int index) {
    LightTabButton(index, false);
    tabUpgrades.at(index)->SetActive(false);
}

void ScreenGamePlay::OnOpenTabBottom() {
    isActiveTab = true;
    LightTabButton(indexTab, true);
    containerUpgrader.OpenContentUpgrade();
    CameraController::instance()->InActiveCamCinematic();
}

void ScreenGamePlay::CloseTabBottom() {
    isActiveTab = false;
    LightTabButton(indexTab, false);
    containerUpgrader.CloseContentUpgrade();
    CameraController::instance()->ActiveCamCinematic();
}

void ScreenGamePlay::LightTabButton(int index, bool lit) {
    Button& button = *animatorBtns.at(index);
    button.SetChosen(lit);
    button.Sibling<Animator>().Play(lit ? "Open" : "Close");
}

void ScreenGamePlay::PlayOpenAnimation() {
    animContentPanelTop.Play("OpenTop");
    animContentPanelBottom.Play("OpenBottom");
    if (MayMoveCamera()) CameraController::instance()->InActiveCamCinematic();
}

void ScreenGamePlay::PlayCloseAnimation() {
    animContentPanelTop.Play("CloseTop");
    animContentPanelBottom.Play("CloseBottom");
    if (MayMoveCamera()) CameraController::instance()->ActiveCamCinematic();
}

}  // namespace redoubt
