/*
 * Sells a stat's next levels for gold and gives the shared row the numbers it draws. A click tries
 * to pay the held price, and only a successful payment goes on to save the new level and tell
 * events, quests and missions. The level is read from GameDatas each time, so nothing here needs
 * refreshing after a purchase.
 */
#include "menu/workshop/UpgraderFactoryElement.h"

#include <algorithm>

#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "rules/progress/EventChallengeListenerManager.h"
#include "rules/progress/QuestEventManager.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"

namespace redoubt {

REGISTER_COMPONENT(UpgraderFactoryElement);

void UpgraderFactoryElement::OnclickBtnBuy() {
    if (GameDatas::BuyUsingCurrency(CurrencyType::GOLD, static_cast<float>(currentPrice))) OnBuySuccess();
}

void UpgraderFactoryElement::OnBuySuccess() {
    const UpgraderID id = Stat().upgraderID;
    GameAnalytics::LogEvent_UpgraderByGold(id);
    // The level is saved before the events go out, so a listener that reads it gets the new one.
    GameDatas::SetLevelUpgraderInforTower(id, LevelAfterPurchase(Level()));
    EventDispatcher::PostEvent(EventID::UpgraderTowerBaseGame);
    EventDispatcher::PostEvent(EventID::OnBeginnerQuestProgressChanged, 0);
    QuestEventManager::Upgrade(1);
    EventChallengeListenerManager::Upgrade(1);
    Celebrate();
}

UpgradeRow::Offer UpgraderFactoryElement::CurrentOffer() const {
    const int level = Level();
    // With a maxLevel of 100, a single purchase at level 5 asks for price 5 and a purchase of ten
    // asks for 15. At level 95 ten more would be 105, which is cut to 99, so even a maxed row
    // never asks past maxLevel - 1.
    const int count = GameDatas::CountBuyXUpgrader();
    // Several levels at once cost the one price of the level that they reach.
    const int priced = std::min(count == 1 ? level : level + count, Stat().maxLevel - 1);
    return {.level = level,
            .nextLevel = LevelAfterPurchase(level),
            .price = Stat().GetPriceItemUpgradeBase(priced),
            .isMaxed = level >= Stat().maxLevel};
}

float UpgraderFactoryElement::Balance() const {
    return GameDatas::Gold();
}

void UpgraderFactoryElement::ShowValues(const std::string& current, const std::string& next) {
    currentInfoText.SetText(current + format());
    nextInfoText.SetText(next + format());
}

int UpgraderFactoryElement::Level() const {
    return GameDatas::GetLevelUpgraderInforTower(Stat().upgraderID);
}

}  // namespace redoubt
