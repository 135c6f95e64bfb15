#include <algorithm>

#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TouchHandCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/ui/ScreenGamePlay.h"
#include "battle/ui/shop/TabUpgradeView.h"
#include "engine/input/Input.h"
#include "framework/buttons/ControlAllButton.h"
#include "framework/panels/Board_UIs.h"
#include "framework/time/TimeGame.h"
#include "rules/ConfigManager.h"
#include "rules/GameManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "services/analytics/GameAnalytics.h"
#include "tutorial/TutorialManager.h"

namespace redoubt {
namespace {

constexpr float kSecondsBeforeGreeting = 2;
constexpr float kSecondsToUnfold = 1;
constexpr int kAttackTab = 0;
// The steps that analytics knows.
constexpr int kStepBattleBegun = 3;
constexpr int kStepBattleLesson = 4;

/// A lesson needs a tower that stands, and the player's eyes on it.
bool IsFieldClear() {
    return GameActor::GPm()->Tower().IsEnabled() && !GameActor::Gm().isEndGame() &&
           !GameActor::Gui().IsPopupShown() && !ScreenGamePlay::instance()->IsMenuOpen();
}

Routine PauseWhenClear() {
    co_await Until(IsFieldClear);
    TimeGame::SetPauseTutorial(true);
}

/// The shop moves in game time, so the battle runs on meanwhile, and the player may fold it again.
Routine ShowAttackTab(ScreenGamePlay& screen) {
    while (!screen.IsShopOpen()) {
        TimeGame::SetPauseTutorial(false);
        screen.OpenTab(kAttackTab);
        co_await Seconds(kSecondsToUnfold);
        co_await PauseWhenClear();
    }
    screen.OpenTab(kAttackTab);
}

int LevelInBattle(const UpgradeRow& row) {
    return GameActor::Cfg().upgraderCtrl.GetLevelUpgraderIngame(row.Stat().upgraderID);
}

/// Enough for one level at its full price, or for as many as the row is set to buy at once.
void LendSilverFor(UpgradeRow& row) {
    row.Refresh();
    const int fullPrice = row.Stat().GetPriceItemUpgradeInGame(LevelInBattle(row) + 1);
    const auto price = static_cast<float>(std::max(fullPrice, row.Price()));
    if (GameActor::GPm()->SliverInGame() < price) GameActor::GPm()->SetSliverInGame(price);
}

}  // namespace

Routine TutorialManager::MeetTheTower() {
    GameAnalytics::LogEvent_PlayTutorial(kStepBattleBegun);
    co_await Seconds(kSecondsBeforeGreeting);
    co_await PauseWhenClear();

    SetActiveObjMask(true);
    SetActiveMask(false);
    co_await Say("tutorial_play", kFirst);
    SetActiveMask(true);
    SetMask(GPm()->Tower().Position());
    co_await Say("tutorial_play1", kLast);

    SetActiveObjMask(false);
    TimeGame::SetPauseTutorial(false);
}

Routine TutorialManager::BuyFirstUpgrade() {
    ScreenGamePlay& screen = *ScreenGamePlay::instance();
    UpgradeRow& row = *screen.TabUpgrades().at(kAttackTab)->As<TabUpgradeView>().upgraderList.at(0);
    co_await PauseWhenClear();

    LendSilverFor(row);
    co_await Say("tutorial_play2", kFirst);
    co_await Say("tutorial_play3", kLast);
    co_await ShowAttackTab(screen);
    // Some may have been spent while the shop was unfolding.
    LendSilverFor(row);

    const int level = LevelInBattle(row);
    co_await hand.Action(row.btnUpgrader.node, [&] { return LevelInBattle(row) != level; });

    GameAnalytics::LogEvent_PlayTutorial(kStepBattleLesson);
    TimeGame::SetPauseTutorial(false);
}

Routine TutorialManager::LearnToAim() {
    Node& hint = ScreenGamePlay::instance()->tutorialPressAndHold;
    TouchHandCtrl& aim = *TouchHandCtrl::instance();
    co_await NextFrame();
    co_await PauseWhenClear();

    hint.SetActive(true);
    ControlAllButton::DeactiveAllButton();
    // A touch from before the hint is no answer to it.
    co_await Until([] { return !Input::PointerHeld(); });
    aim.isTouchAttackTutorial = false;
    co_await Until([&] { return aim.isTouchAttackTutorial; });
    hint.SetActive(false);

    GameAnalytics::LogEvent_PlayTutorial(kStepBattleLesson);
    TimeGame::SetPauseTutorial(false);
    ControlAllButton::ActiveAllButton();
}

}  // namespace redoubt
