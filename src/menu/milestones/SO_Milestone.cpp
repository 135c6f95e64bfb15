/*
 * Measures progress on a track and loads the stored claims.
 */
#include "menu/milestones/SO_Milestone.h"

#include "state/GameDatas.h"

namespace redoubt {

int SO_Milestone::BestWave() const {
    return GameDatas::GetHighestWaveInWorld(static_cast<int>(typeWorld));
}

float SO_Milestone::ShareAt(int wave) const {
    float steps = 0;
    for (int from = 0; const RwdAll& milestone : milestonesReward) {
        // With milestones at 10, 20 and 40, wave 25 gives 1 + 1 + 0.25 steps, so a share of 0.75.
        steps += Clamp01(static_cast<float>(wave - from) / static_cast<float>(milestone.wave - from));
        from = milestone.wave;
    }
    return steps / static_cast<float>(milestonesReward.size());
}

std::vector<ItemData> LoadMilestoneClaims() {
    return GameDatas::LoadAllItems().value_or(AllItemMileStoneData{}).items;
}

}  // namespace redoubt
