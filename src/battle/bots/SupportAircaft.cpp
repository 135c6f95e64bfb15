#include "battle/bots/BaseAircaft.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

/// The bot that marks the enemies in its circle to take more damage for the rest of their lives.
class SupportAircaft : public BaseAircaft {
private:
    Cycle SetUp() override {
        return {data_.GetCurrentDuration() + Stats::Lab(IdSubjectType::SUPPORT_AIRCRAFT_DURATION),
                data_.GetCurrentCoolDown() + Stats::Lab(IdSubjectType::SUPPORT_AIRCRAFT_COOLDOWN)};
    }

    void Affect(EnemyCtrl& enemy) override { enemy.takeDamage.IncreareDmgBonus(data_.GetCurrentBonus()); }

    const SO_Bot_Bonus& data_ = Record<SO_Bot_Bonus>();
};

REGISTER_COMPONENT(SupportAircaft);

}  // namespace redoubt
