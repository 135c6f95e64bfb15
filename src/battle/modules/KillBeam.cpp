#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

/// Hurts an enemy once each time that the beam passes over it.
class KillBeam : public GameActor, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override {
        if (EnemyCtrl* enemy = EnemyCtrl::Of(other)) enemy->takeDamage.TakeDamage(damager());
    }

    Damager damager() const {
        const float damage =
            Stats::Workshop(UpgraderID::attack_damage) * Stats::Workshop(UpgraderID::kill_beam_damage) / 100;
        return {damage, DamageType::NORMAL, node};
    }
};

REGISTER_COMPONENT(KillBeam);

}  // namespace redoubt
