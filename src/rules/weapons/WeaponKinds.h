#pragma once

#include "rules/weapons/SO_UW_Base.h"

namespace redoubt {

/// A weapon that strikes and then rests: the tomahawk and the shockwave.
class SO_UW_Active : public SO_UW_Base {
public:
    explicit SO_UW_Active(const Table& row);

    float GetCurrentDmg() const { return dmgBonus.Current(); }
    int GetCurrentCooldown() const { return cooldown.CurrentWhole(); }
    void UpgradeDmgBonus() const { dmgBonus.Upgrade(); }
    void UpgradeCooldown() const { cooldown.Upgrade(); }

    const UpgradableStat& dmgBonus;
    const UpgradableStat& cooldown;
};

/// A weapon that strikes by chance: the thunder bolt.
class SO_UW_Active_Change : public SO_UW_Base {
public:
    explicit SO_UW_Active_Change(const Table& row);

    float GetCurrentDmg() const { return dmgBonus.Current(); }
    /// In percent.
    int GetCurrentChange() const { return change.CurrentWhole(); }
    void UpgradeDmgBonus() const { dmgBonus.Upgrade(); }
    /// Raises the chance, which takes the place of a cooldown.
    void UpgradeCooldown() const { change.Upgrade(); }

    const UpgradableStat& dmgBonus;
    const UpgradableStat& change;
};

/// A weapon that is always on: the highlight.
class SO_UW_Passive : public SO_UW_Base {
public:
    explicit SO_UW_Passive(const Table& row);

    float GetCurrentDmgScale() const { return dmgScale.Current(); }
    int GetCurrentAngle() const { return angle.CurrentWhole(); }
    void UpgradeDmgScale() const { dmgScale.Upgrade(); }
    void UpgradeAngle() const { angle.Upgrade(); }

    const UpgradableStat& dmgScale;
    const UpgradableStat& angle;
};

/// A weapon that holds an area for a while: the void nexus and the golden sanctuary.
class SO_UW_PassiveDuration : public SO_UW_Base {
public:
    explicit SO_UW_PassiveDuration(const Table& row);

    float GetCurrentSize() const { return sizeBonus.Current(); }
    float GetCurrentDuration() const { return durationBonus.Current(); }
    int GetCurrentCooldown() const { return cooldown.CurrentWhole(); }
    void UpgradeSizeBonus() const { sizeBonus.Upgrade(); }
    void UpgradeDurationBonus() const { durationBonus.Upgrade(); }
    void UpgradeCooldown() const { cooldown.Upgrade(); }

    const UpgradableStat& sizeBonus;
    const UpgradableStat& durationBonus;
    const UpgradableStat& cooldown;
};

/// A weapon that slows enemies for a while: the anti-force.
class SO_UW_PassiveSlow : public SO_UW_Base {
public:
    explicit SO_UW_PassiveSlow(const Table& row);

    float GetCurrentDuration() const { return durationBonus.Current(); }
    /// In percent.
    float GetCurrentSlowChange() const { return slow.Current(); }
    int GetCurrentCooldown() const { return cooldown.CurrentWhole(); }
    void UpgradeDurationBonus() const { durationBonus.Upgrade(); }
    void UpgradeSlowBonus() const { slow.Upgrade(); }
    void UpgradeCooldown() const { cooldown.Upgrade(); }

    const UpgradableStat& durationBonus;
    const UpgradableStat& slow;
    const UpgradableStat& cooldown;
};

}  // namespace redoubt
