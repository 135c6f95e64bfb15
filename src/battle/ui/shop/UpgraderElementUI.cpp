#include "battle/ui/shop/UpgraderElementUI.h"

#include <algorithm>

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

void UpgraderElementUI::UpgradeItem() {
    const UpgraderID id = Stat().upgraderID;
    const int level = std::min(LevelInBattle() + GameDatas::CountBuyXUpgrader(), Stat().maxLevel);
    Cfg().upgraderCtrl.SetLevelUpgraderIngame(id, level);
    Refresh();
    GPm()->SpawnTextUpgrader(currentInfoText.Text());

    QuestEventManager::UpgradedInBattle(1);
    QuestEventManager::Upgrade(1);
    EventDispatcher::PostEvent(EventID::OnUpgradeInGame, id);
    EventDispatcher::PostEvent(EventID::OnScaleMapByRangedTower, id);
}

UpgradeRow::Offer UpgraderElementUI::CurrentOffer() const {
    const int most = Stat().maxLevel;
    const int inWorkshop = GameDatas::GetLevelUpgraderInforTower(Stat().upgraderID);
    const int inBattle = LevelInBattle();
    if (inWorkshop + inBattle >= most) {
        return {most, most, Stat().GetPriceItemUpgradeInGame(inBattle + 1), true};
    }

    // The price follows the battle's levels alone, and several at once cost one price.
    const int count = GameDatas::CountBuyXUpgrader();
    const int priced = std::min((count == 1 ? inBattle : inBattle + count) + 1, most);
    return {.level = inWorkshop + inBattle,
            .nextLevel = std::min(inWorkshop + priced, most),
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

}  // namespace redoubt
