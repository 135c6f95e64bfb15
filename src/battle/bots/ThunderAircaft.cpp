#include "battle/bots/BaseAircaft.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {

/// The bot that may stun the enemies in its circle. The stun outlasts any enemy, unless a hit ends it.
class ThunderAircaft : public BaseAircaft {
private:
    Cycle SetUp() override {
        shock += Stats::Lab(IdSubjectType::THUNDER_AIRCRAFT_SHOCK_TIME);
        return {static_cast<float>(data_.GetCurrentDuration()),
                static_cast<float>(data_.GetCurrentCoolDown())};
    }

    void Affect(EnemyCtrl& enemy) override {
        if (Extensions::Chance(data_.GetCurrentShockChange())) enemy.effects.Stun(shock);
    }

    const SO_Bot_Shock& data_ = Record<SO_Bot_Shock>();
    /// In seconds.
    float shock = 500;
};

REGISTER_COMPONENT(ThunderAircaft);

}  // namespace redoubt
