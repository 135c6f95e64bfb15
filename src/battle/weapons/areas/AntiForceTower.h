#pragma once

#include "battle/weapons/areas/TimedWeapon.h"
#include "engine/physics/Collider.h"

namespace redoubt {

/// A field around the tower that slows the enemies in it and, once researched, softens their hits.
class AntiForceTower : public TimedWeapon, public TriggerListener {
private:
    void OnCreate() override;
    void SetWorking(bool working) override;
    void OnTriggerStay(Collider& other) override;

    Node& slowForce = Find("slowForce");
    Collider& field_ = Sibling<Collider>();
    /// The share of a hit on the tower that gets through the field.
    float reduction = Settings().Float("reduction");
    /// The chance, in percent, that an enemy in the field is slowed in a step.
    float changeSlow = 0;
};

}  // namespace redoubt
