#pragma once

#include <cstdint>

#include "engine/ui/Label.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// Asks whether to take a large multiplier on the battle's gold, or the plain amount.
class BonusRewardEndGame : public GameActor {
public:
    BonusRewardEndGame();
    void Open(float offered, std::int64_t gold);

private:
    void OnClickYes();
    void OnClickX1() { ClaimRwd(1); }
    void ClaimRwd(float taken);

    Label& txt_des = Find<Label>("txt_des");
    Label& txt_gold = Find<Label>("txt_gold");
    std::int64_t goldRwd = 0;
    float multiply = 1;
    bool isClaimed = false;
};

}  // namespace redoubt
