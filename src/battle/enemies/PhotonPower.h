#pragma once

#include "battle/enemies/EnemyUpperCtrl.h"

namespace redoubt {

/// A Photon charges for a long time, then fires one heavy laser at the tower.
class PhotonPower : public EnemyUpperCtrl {
public:
    PhotonPower() : EnemyUpperCtrl(TypeMonster::Photon) {}

private:
    void ActiveSkill() override { Run(ChargeAndFire()); }
    void OnDisable() override { lazePhoton.SetActive(false); }
    Routine ChargeAndFire();

    /// Of full size when it is about to fire.
    Node& charge_ = Find("charge");
    /// One unit long.
    Node& lazePhoton = Find("lazePhoton");
};

}  // namespace redoubt
