#include "battle/ui/shop/UpgraderElementUI.h"

#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "rules/ConfigManager.h"
#include "rules/progress/QuestEventManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr const char* kArrow = "<sprite name=mui ten ngang> ";

}  // namespace

REGISTER_COMPONENT(UpgraderElementUI);

void UpgraderElementUI::OnclickBtnBuy() {
    const float left = Balance() - static_cast<float>(currentPrice);
    if (left < 0) return;

    GameAnalytics::LogEvent_UpgradeByCoin(Stat().upgraderID);
    GPm()->SetSliverInGame(left);
    UpgradeItem();
    Celebrate();
}

// A free level that falls on a stat at its maximum has nothing to give.
void UpgraderElementUI::UpgradeItem() {
    const int levels = LevelsOnOffer();
    if (levels == 0) return;
    const UpgraderID id = Stat().upgraderID;
    Cfg().upgraderCtrl.SetLevelUpgraderIngame(id, LevelInBattle() + levels);
    Refresh();
    GPm()->SpawnTextUpgrader(kArrow + currentInfoText.Text());

    QuestEventManager::UpgradedInBattle(1);
    QuestEventManager::Upgrade(1);
    EventDispatcher::PostEvent(EventID::OnUpgradeInGame, id);
    EventDispatcher::PostEvent(EventID::OnScaleMapByRangedTower, id);
}

UpgradeRow::Offer UpgraderElementUI::CurrentOffer() const {
    const int inPlay = LevelInPlay();
    const int inBattle = LevelInBattle();
    const int levels = LevelsOnOffer();
    if (levels == 0) return {inPlay, inPlay, Stat().GetPriceItemUpgradeInGame(inBattle + 1), true};

    // The price follows the battle's levels alone, and several at once cost the one price of the level
    // after them.
    const int priced = (levels == 1 ? inBattle : inBattle + levels) + 1;
    return {.level = inPlay,
            .nextLevel = inPlay + levels,
            .price = Stat().GetPriceItemUpgradeInGame(priced),
            .isMaxed = false};
}

float UpgraderElementUI::Balance() const {
    return GPm()->SliverInGame();
}

void UpgraderElementUI::ShowValues(const std::string& current, const std::string& next) {
    currentInfoText.SetText(current + " " + format());
    nextInfoText.SetText(kArrow + next + " " + format());
}

float UpgraderElementUI::FlatBonus() const {
    if (Stat().upgraderID != UpgraderID::health) return UpgradeRow::FlatBonus();
    return GPm()->Tower().towerData.HPPerEnemyKillByShockWave;
}

void UpgraderElementUI::ScaleUp() {
    // The tutorial's hand must find its button standing still.
    if (!GameDatas::IsFirstTimeGoHome()) UpgradeRow::ScaleUp();
}

int UpgraderElementUI::LevelInBattle() const {
    return Cfg().upgraderCtrl.GetLevelUpgraderIngame(Stat().upgraderID);
}

int UpgraderElementUI::LevelInPlay() const {
    return Cfg().upgraderCtrl.GetLevelInPlay(Stat().upgraderID);
}

// Only the levels that the stat has left, so that the tower never plays past its maximum.
int UpgraderElementUI::LevelsOnOffer() const {
    return LevelAfterPurchase(LevelInPlay()) - LevelInPlay();
}

}  // namespace redoubt
