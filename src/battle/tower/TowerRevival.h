#pragma once

#include "battle/tower/TowerData.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Brings the fallen tower back, and restocks the player's revives some time after the last is spent.
class TowerRevival : public Component {
public:
    static constexpr int kFullStock = GameDatas::kFullRevives;

    /// Does nothing to a living tower.
    void Revival();
    /// How many revives this battle has used.
    int revival() const { return revivalCount; }

private:
    void OnCreate() override;
    Routine Restock();

    const TowerData& towerData = Sibling<TowerData>();
    int revivalCount = 0;
};

}  // namespace redoubt
