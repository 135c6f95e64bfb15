/*
 * Fills a milestone chest with its reward and keeps a copy in cellData, from which Pay later hands
 * it out.
 */
#include "menu/quests/WeekendQuestElement.h"

#include "engine/layout/ComponentTypes.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

REGISTER_COMPONENT(WeekendQuestElement);

void WeekendQuestElement::SetData(int mark, const RewardDailyQuestWeekend& reward) {
    cellData = reward;
    SetMark(mark);
    txtGoldBonus.SetText(EnumName(reward.amountGold));
    txtGem.SetText(std::to_string(reward.amountGem));
    txtPowerstone.SetText(std::to_string(reward.amountPowerstone));
}

void WeekendQuestElement::Pay() {
    Reward(CurrencyType::POWER_STONE, cellData.amountPowerstone).PayFrom(button_);
    Reward(CurrencyType::GEM, cellData.amountGem).PayFrom(button_);
    // The enumerator's number is the multiplier that BeginnerQuestElement applies to quest gold;
    // its name is what txtGoldBonus shows.
    GameDatas::XBonusGoldDailyQuest.Set(static_cast<int>(cellData.amountGold));
}

}  // namespace redoubt
