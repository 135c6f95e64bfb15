#pragma once

#include "battle/components/Object_DataInformation.h"
#include "battle/components/Object_Destroy.h"

namespace redoubt {

/// Takes hits off its object's health. A subclass first decides how much of a hit gets that far.
class Object_TakeDamage : public GameActor {
public:
    /// Does nothing to an object that is already dead.
    void TakeDamage(Damager& hit);
    void TakeDamage(Damager&& hit) { TakeDamage(hit); }

    /// When a hit has cost health.
    Signal<> OnHurt;

protected:
    virtual void Receive(Damager& hit) = 0;
    /// Shows the number, lowers the health, and ends the object when none is left.
    void LoseHealth(const Damager& hit);

    Object_DataInformation& data = Sibling<Object_DataInformation>();

private:
    Object_Destroy& objDestroy = Sibling<Object_Destroy>();
};

}  // namespace redoubt
