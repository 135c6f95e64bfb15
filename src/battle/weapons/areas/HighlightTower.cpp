/*
 * Lights as many beams as the weapon's record grants and the layout holds, then turns their parent
 * node.
 */
#include "battle/weapons/areas/HighlightTower.h"

#include <algorithm>

#include "battle/weapons/WeaponRecord.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/time/Time.h"

namespace redoubt {

REGISTER_COMPONENT(HighlightTower);

void HighlightTower::OnCreate() {
    const int quantity = WeaponRecord<SO_UW_Passive>(UW_ID::HIGHLIGHT).GetCurrentQuantity();
    countLight = std::min(quantity, static_cast<int>(lightUWs.size()));
    for (int i = 0; i < countLight; ++i) {
        // Three beams stand at 0, 120 and 240 degrees; with none, the loop never divides.
        lightUWs[i]->rotation = 360.0f * i / countLight;
        lightUWs[i]->SetActive(true);
    }
}

void HighlightTower::OnUpdate() {
    if (countLight > 0) node.rotation = std::fmod(node.rotation + rotateSpd * Time::Delta(), 360.0f);
}

}  // namespace redoubt
