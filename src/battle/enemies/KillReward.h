#pragma once

#include "battle/enemies/ContactCount.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/Tags.h"

namespace redoubt {

/// What an enemy's death pays, with the lights and fields that it died in.
class KillReward : public GameActor, public TriggerListener {
public:
    /// Silver always, and gold most of the time.
    void Pay();
    /// What a kill by the shockwave pays on top.
    void PayShockwaveGold();

    /// The golden sanctuary's bonus while the enemy stands in its light.
    float resourceBonus = 0;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PaySilver();
    void PayGold();
    void EarnGold(double gold);
    void ShowGain(PoolTag popUp, double amount) const;

    EnemyData& enemyData = Sibling<EnemyData>();
    ContactCount highlights_{Tags::kHighlight};
    ContactCount goldenBots_{Tags::kGoldenBot};
};

}  // namespace redoubt
