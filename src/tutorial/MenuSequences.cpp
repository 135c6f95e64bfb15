/*
 * Two menu lessons run here as coroutines: one leads the player to buy a workshop upgrade, the
 * other to start a lab research. Each alternates a text, which waits for a tap, with the hand,
 * which waits until a condition on the game's state holds. Gold is topped up before a purchase is
 * pointed at, because the step cannot end until that purchase has its effect.
 */
#include <algorithm>

#include "menu/home/TabCtrlBottom.h"
#include "menu/idle/RewardTimeHome.h"
#include "menu/lab/LabCtrl.h"
#include "menu/workshop/TabUpgraderManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"
#include "tutorial/TutorialManager.h"

namespace redoubt {
namespace {

constexpr int kWelcomeIdleSeconds = 1200;
constexpr float kLeastGold = 40;
constexpr float kSecondsToTurnPage = 0.5f;
// The steps that analytics knows.
constexpr int kStepHomeBegun = 5;
constexpr int kStepHomeDone = 6;

// Raises gold to the larger of the price and 40, and never lowers it. With 10 gold, a price of 25
// gives 40 and a price of 60 gives 60; a balance of 100 stays as it is in both cases.
void LendGoldFor(float price) {
    const float needed = std::max(price, kLeastGold);
    if (GameDatas::Gold() < needed) GameDatas::Gold.Set(needed);
}

int DamageLevel() {
    return GameDatas::GetLevelUpgraderInforTower(UpgraderID::attack_damage);
}

}  // namespace

// Not a coroutine itself: it hands back the hand's routine, so the condition outlives this call.
// That is why `page` is captured by value, while `bar` refers to the singleton and not to a local.
Routine TutorialManager::LeadToPage(int page) {
    const TabCtrlBottom& bar = *TabCtrlBottom::instance();
    return hand.Action(bar.buttons_tab.at(page)->node, [&bar, page] { return bar.IndexTab == page; });
}

Routine TutorialManager::VisitTheWorkshop() {
    GameAnalytics::LogEvent_PlayTutorial(kStepHomeBegun);
    co_await blocker_.BlockDuring(NextFrame());

    // Twenty minutes of idle time replace whatever had accumulated, since the hand below is done
    // only when the gold changes.
    GameDatas::SecondsAccumulate.Set(kWelcomeIdleSeconds);
    co_await Say("tutorial_idlereward");
    const float gold = GameDatas::Gold();
    co_await hand.Action(RewardTimeHome::instance()->node, [&] { return GameDatas::Gold() != gold; });

    co_await Say("tutorial_upgradegoldforever");
    co_await LeadToPage(TabCtrlBottom::kWorkshop);
    co_await blocker_.BlockDuring(Seconds(kSecondsToTurnPage));

    UpgradeRow& row = *TabUpgraderManager::instance()->tabUpgrades.at(0)->elementUpgraders.at(0);
    LendGoldFor(static_cast<float>(row.Price()));
    // Read before the hand appears, so that any difference ends the step, however many levels one
    // purchase adds.
    const int level = DamageLevel();
    co_await hand.Action(row.btnUpgrader.node, [&] { return DamageLevel() != level; });

    co_await Say("tutorial_upgradegoldforever1", kFirst);
    co_await Say("tutorial_upgradegoldforever2", kMiddle);
    co_await Say("tutorial_upgradegoldforever3", kLast);
    co_await LeadToPage(TabCtrlBottom::kHome);
    GameAnalytics::LogEvent_PlayTutorial(kStepHomeDone);
}

Routine TutorialManager::StartFirstResearch() {
    LabCtrl& lab = *LabCtrl::instance();
    SubjectManager& list = lab.subjectManager;
    co_await Say("lab_tut_0");
    co_await LeadToPage(TabCtrlBottom::kLab);

    // The page stays still while the hand points at a slot, and scrolls again once the list is
    // open.
    lab.scrollRect.scrollable = false;
    co_await blocker_.BlockDuring(Seconds(kSecondsToTurnPage));
    co_await hand.Action(lab.slots.at(0)->obj_BgOffline.node, [&] { return list.IsEnabled(); });
    lab.scrollRect.scrollable = true;

    // A slot that is busy already opens no list.
    if (list.IsEnabled()) {
        const auto& subject = list.obj_AttackResearch().As<SubjectElementUI>();
        LendGoldFor(static_cast<float>(subject.Price()));
        list.scrollRect.scrollable = false;
        // The list closing is what ends this step; the purchase itself is not checked.
        co_await hand.Action(subject.obj_Buy.node, [&] { return !list.IsEnabled(); });
        list.scrollRect.scrollable = true;
    }

    co_await Say("lab_tut_1", kFirst);
    co_await Say("lab_tut_2", kMiddle);
    co_await Say("lab_tut_3", kLast);
}

}  // namespace redoubt
