#pragma once

#include "battle/tower/TowerData.h"
#include "engine/world/BarRenderer.h"

namespace redoubt {

/// Spare health from a collected life box, which takes hits before the shield and the tower do.
class TowerLifeBox : public GameActor {
public:
    float CurHpLifeBox() const { return curHpLifeBox; }
    void SetCurHpLifeBox(float hp);

private:
    void OnStart() override;
    void OnClaimItemLifeBoxDrop();

    const TowerData& towerData = Sibling<TowerData>();
    Node& bar_ = Find("lifeBoxBar");
    BarRenderer& main = Find<BarRenderer>("lifeBoxBar/main");
    float curHpLifeBox = 0;
};

}  // namespace redoubt
