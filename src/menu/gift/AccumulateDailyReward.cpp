/*
 * Fills a chest on the gift track with gold, gems and power stones, and pays them out.
 */
#include "menu/gift/AccumulateDailyReward.h"

#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"
#include "state/GameDatas.h"
#include "widgets/rewards/Reward.h"

namespace redoubt {

REGISTER_COMPONENT(AccumulateDailyReward);

void AccumulateDailyReward::SetData(int mark, const AccumulateData& base) {
    const DailyRewardSO& table = DailyRewardSO::Shared();
    // The world's factor applies to all three despite the method's name. Pay uses these same
    // stored amounts, so the player gets what the labels show.
    cellData = {table.BonusGoldByWorld(base.gold), table.BonusGoldByWorld(base.gem),
                table.BonusGoldByWorld(base.powerstone)};

    txtGoldBonus.SetText(Extensions::FormatNumber(cellData.gold));
    txtGem.SetText(std::to_string(cellData.gem));
    txtPowerstone.SetText(std::to_string(cellData.powerstone));
    SetMark(mark);
}

void AccumulateDailyReward::CheckCLaimed() {
    // At zero points a new round begins, so this mark's claim is cleared before the base class
    // looks at it.
    if (GameDatas::GetAccumulateDailyReward() == 0) GameDatas::ClaimedAccumulateDailyReward(Mark(), false);
    TrackChest::CheckCLaimed();
}

void AccumulateDailyReward::Pay() {
    Reward(CurrencyType::GOLD, cellData.gold).PayFrom(button_);
    Reward(CurrencyType::GEM, cellData.gem).PayFrom(button_);
    Reward(CurrencyType::POWER_STONE, cellData.powerstone).PayFrom(button_);
}

}  // namespace redoubt
