#include "menu/milestones/SO_Milestone.h"

#include <algorithm>

#include "state/GameDatas.h"

namespace redoubt {

int SO_Milestone::BestWave() const {
    return GameDatas::GetHighestWaveInWorld(static_cast<int>(typeWorld));
}

const RwdAll* SO_Milestone::Next() const {
    const auto next = std::ranges::upper_bound(milestonesReward, BestWave(), {}, &RwdAll::wave);
    return next == milestonesReward.end() ? nullptr : &*next;
}

int SO_Milestone::CountWaiting(const std::vector<ItemData>& claims) const {
    int waiting = 0;
    for (const RwdAll& milestone : milestonesReward) {
        if (milestone.wave > BestWave()) break;
        for (const TypeMileStoneCateGory category : EnumValues<TypeMileStoneCateGory>()) {
            if (std::ranges::count(claims, ItemData{milestone.wave, category, typeWorld}) == 0) ++waiting;
        }
    }
    return waiting;
}

float SO_Milestone::ShareAt(int wave) const {
    float steps = 0;
    for (int from = 0; const RwdAll& milestone : milestonesReward) {
        steps += Clamp01(static_cast<float>(wave - from) / static_cast<float>(milestone.wave - from));
        from = milestone.wave;
    }
    return steps / static_cast<float>(milestonesReward.size());
}

std::vector<ItemData> LoadMilestoneClaims() {
    return GameDatas::LoadAllItems().value_or(AllItemMileStoneData{}).items;
}

}  // namespace redoubt
