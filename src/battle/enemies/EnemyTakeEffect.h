#pragma once

#include <vector>

#include "battle/components/Object_TakeDamage.h"

namespace redoubt {

/// The slows, stun, knock-back and poison that are on an enemy. None of them takes hold of a dead one.
class EnemyTakeEffect : public Component {
public:
    /// Slows don't add up: the strongest in force counts. `power` is in percent.
    void Slow(float power, float seconds);
    /// Replaces a running stun, also with a shorter one.
    void Stun(float seconds);
    void KnockBack();
    /// Deals the record four times a second.
    void Poison(float seconds, const Damager& record);

    float slowPower() const;
    bool isStun() const { return StunLeft() >= 0; }
    /// In seconds; below 0 when there is no stun.
    double StunLeft() const;

    /// When it has been slowed or stunned.
    Signal<> OnAffected;

private:
    struct SlowInForce {
        float power;
        double until;
    };

    void OnEnable() override;
    Routine BeKnockedBack();
    Routine BePoisoned(float timePoison, Damager record);

    Object_TakeDamage& _takedmg = Sibling<Object_TakeDamage>();
    std::vector<SlowInForce> list_slowPower;
    double stunnedUntil_ = -1;
    RoutineHandle c_KnockBack, c_Poison;
};

}  // namespace redoubt
