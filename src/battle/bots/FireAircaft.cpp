#include "battle/bots/BaseAircaft.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

/// The bot that burns each enemy once as it comes into the circle.
class FireAircaft : public BaseAircaft {
private:
    /// For a record that gives none.
    static constexpr float kDefaultDuration = 1.5f;

    Cycle SetUp() override {
        const int duration = data_.GetCurrentDuration();
        const float burnStack = Stats::Lab(IdSubjectType::FIRE_AIRCRAFT_BURN_STACK);
        return {burnStack + (duration == 0 ? kDefaultDuration : duration),
                data_.GetCurrentCoolDown() + Stats::Lab(IdSubjectType::FIRE_AIRCRAFT_COOLDOWN)};
    }

    void Affect(EnemyCtrl& enemy) override {
        enemy.takeDamage.TakeDamage(
            {static_cast<float>(data_.GetCurrentDmgBonus()), DamageType::NORMAL, node});
    }

    const SO_Bot_Damage& data_ = Record<SO_Bot_Damage>();
};

REGISTER_COMPONENT(FireAircaft);

}  // namespace redoubt
