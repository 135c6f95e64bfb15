#pragma once

#include "battle/components/Damager.h"
#include "battle/components/Object_DataInformation.h"

namespace redoubt {

/// Attacks at its own pace whenever it can, for as long as its object is active.
class Object_Attack : public GameActor {
public:
    /// In attacks a second.
    virtual float attackSpeed() const = 0;
    /// A new record for one hit.
    virtual Damager damager() const = 0;

protected:
    virtual bool canAttack() const { return objData.isAlive(); }
    virtual void Attack() = 0;

    Object_DataInformation& objData = Sibling<Object_DataInformation>();

private:
    void OnEnable() override { Run(AttackLoop()); }
    Routine AttackLoop();
};

}  // namespace redoubt
