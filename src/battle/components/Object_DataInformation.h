#pragma once

#include "engine/core/Signal.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// The stats and health of the tower or of an enemy. Health is a share of the maximum, so it follows when the
/// maximum changes, and it is full whenever the object is enabled.
class Object_DataInformation : public GameActor {
public:
    virtual float maxHP() const = 0;
    virtual float attackRange() const = 0;

    float hpCurrent() const { return ratioHP * maxHP(); }
    /// Capped at the maximum; it may fall below 0.
    void SetHpCurrent(float hp);
    void Heal(float amount) { SetHpCurrent(hpCurrent() + amount); }
    bool isAlive() const { return ratioHP > 0; }
    bool IsHurt() const { return ratioHP < 1; }

    /// With the health and its maximum.
    Signal<float, float> OnHPChanged;

protected:
    void OnEnable() override { SetHpCurrent(maxHP()); }

private:
    float ratioHP = 1;
};

}  // namespace redoubt
