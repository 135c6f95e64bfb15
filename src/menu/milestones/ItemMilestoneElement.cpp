/*
 * Fills one row from a milestone and then judges it against the player's best wave. SetData must
 * come before Refresh, because Refresh compares with the wave that SetData stored.
 */
#include "menu/milestones/ItemMilestoneElement.h"

#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(ItemMilestoneElement);

void ItemMilestoneElement::SetData(const RwdAll& milestone, WorldType world) {
    wave = milestone.wave;
    txtWaveItem.SetText(std::to_string(wave));
    milestoneStandard.SetData(milestone.standard, wave, world);
    milestonePremium.SetData(milestone.premium, wave, world);
}

void ItemMilestoneElement::Refresh(int bestWave) {
    // Equality is enough: a best wave of 20 reaches milestone 20.
    isReached_ = bestWave >= wave;
    txtWaveItem.SetChosen(isReached_);
    milestoneStandard.CheckUnLockItemReward(bestWave);
    milestonePremium.CheckUnLockItemReward(bestWave);
}

}  // namespace redoubt
