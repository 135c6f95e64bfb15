#pragma once

#include "battle/enemies/EnemyUpperCtrl.h"

namespace redoubt {

/// A Ripple dies into two smaller ones of half its health, for four generations. Only the last one pays.
class RipplePower : public EnemyUpperCtrl {
public:
    RipplePower() : EnemyUpperCtrl(TypeMonster::Ripple) {}

    bool IsTrySplit() const override { return splitLevel < maxSplits; }
    void TrySplit() override;

private:
    static constexpr int maxSplits = 4;

    void ActiveSkill() override { splitLevel = 0; }
    void BecomeCopyOf(const RipplePower& parent);

    int splitLevel = 0;
};

}  // namespace redoubt
