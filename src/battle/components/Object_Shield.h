#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

/// A shield that fills whenever it can, and again some time after each break.
class Object_Shield : public GameActor {
public:
    float shieldHP() const { return ratioShieldHP * shieldHPMax(); }
    void SetShieldHP(float hp);
    bool IsUp() const { return ratioShieldHP > 0; }

protected:
    virtual float shieldHPMax() const = 0;
    virtual float timeRefillShield() const = 0;
    /// At each break.
    virtual void ExplodeShield() = 0;

private:
    void OnEnable() override { Run(Refill()); }
    Routine Refill();

    Node& shieldGraphic = Find("shieldGraphic");
    float ratioShieldHP = 0;
};

}  // namespace redoubt
