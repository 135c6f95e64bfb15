#pragma once

#include "battle/enemies/EnemyUpperCtrl.h"

namespace redoubt {

/// A Crimson stops the tower's regeneration for as long as it lives, and regenerates itself.
class CrimsonPower : public EnemyUpperCtrl {
public:
    CrimsonPower() : EnemyUpperCtrl(TypeMonster::Crimson) {}

private:
    void ActiveSkill() override;
    void OnDisable() override;
    Routine Regenerate();
};

}  // namespace redoubt
