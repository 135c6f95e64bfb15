#pragma once

#include "engine/scene/Component.h"
#include "state/ids/UW_ID.h"

namespace redoubt {

/// Holds the ultimate weapons, each on a node named after its id. A weapon works while its node is active,
/// and reads its stats the first time that it is.
class TowerUltimateWeapon : public Component {
public:
    /// The weapon's switch. One that the player doesn't own stays off.
    void ActiveUW(UW_ID id, bool on);
    bool IsActiveUW(UW_ID id) const { return WeaponObject(id).IsActive(); }

private:
    void OnStart() override { CheckActiveUW(); }

    /// Switches on every weapon that the player owns.
    void CheckActiveUW();
    Node& WeaponObject(UW_ID id) const { return Find(EnumName(id)); }
};

}  // namespace redoubt
