#pragma once

#include "rules/bots/SO_Bot_Base.h"

namespace redoubt {

/// A bot that multiplies something for the enemies in its circle: the golden and the support bot.
class SO_Bot_Bonus : public SO_Bot_Base {
public:
    explicit SO_Bot_Bonus(const Table& row);

    int GetCurrentBonus() const { return bonus.CurrentWhole(); }
    int GetBonusBot(int level) const { return ToInt(bonus.At(level)); }
    void UpgradeBonusBot() const { bonus.Upgrade(); }

    const UpgradableStat& bonus;
};

/// A bot that hurts the enemies in its circle: the fire bot.
class SO_Bot_Damage : public SO_Bot_Base {
public:
    explicit SO_Bot_Damage(const Table& row);

    int GetCurrentDmgBonus() const { return damageBonus.CurrentWhole(); }
    int GetDmgBonusBot(int level) const { return ToInt(damageBonus.At(level)); }
    void UpgradeDmgBonusBot() const { damageBonus.Upgrade(); }

    int GetCurrentDmgReduction() const { return damageReduction.CurrentWhole(); }
    int GetDmgReductionBot(int level) const { return ToInt(damageReduction.At(level)); }
    void UpgradeDmgReductionBot() const { damageReduction.Upgrade(); }

    const UpgradableStat& damageBonus;
    const UpgradableStat& damageReduction;
};

/// A bot that may stun the enemies in its circle: the thunder bot.
class SO_Bot_Shock : public SO_Bot_Base {
public:
    explicit SO_Bot_Shock(const Table& row);

    /// In percent.
    int GetCurrentShockChange() const { return shockChange.CurrentWhole(); }
    int GetShockChange(int level) const { return ToInt(shockChange.At(level)); }
    void UpgradeSHockChange() const { shockChange.Upgrade(); }

    const UpgradableStat& shockChange;
};

}  // namespace redoubt
