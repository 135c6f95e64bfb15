#pragma once

#include "battle/weapons/areas/LightGolden.h"
#include "battle/weapons/areas/TimedWeapon.h"

namespace redoubt {

/// Floods the field with its golden light after each cooldown.
class GoldenSanctuary : public TimedWeapon {
private:
    void OnCreate() override;
    void SetWorking(bool working) override;

    LightGolden& lightGolden = Find<LightGolden>("lightGolden");
};

}  // namespace redoubt
