/*
 * Defines the secondary stats and the catalog that gives their values by rarity. Each table row
 * becomes a StatModifier, which takes its format and values from RarityValues and adds the stat it
 * belongs to. Callers can take the whole entry, or ask for one number and leave the missing cases
 * to the lookup.
 */
#pragma once

#include <string_view>

#include "menu/tech/RarityValues.h"
#include "rules/common/Catalog.h"

namespace redoubt {

/// The secondary stats of modules.
NAMED_ENUM(SubStatsTechSystem, HpRegen, DamageResistancePercent, DamageReduce, DamageReturnPower, Lifesteal,
           ImpulseWaveSize, ImpulseWaveFrequency, DodgeChance, ShieldHp, ShieldTime, SatelliteDamage,
           BombDamage, BombArea, AttackSpeed, CriticalChance, CriticalFactor, AttackRange, DamagePerMeter,
           MultiShotChance, MultiShotTargets, RapidFireChance, BounceShotChance, BounceShotTargets,
           BounceShotRange, KnockbackChance, KnockbackForce, StunChance, CorpseExplosionDamage, CoinPerKill,
           CoinPerWave, GoldPerKill, GoldPerWave, FreeAttackUpgrade, FreeDefenseUpgrade, FreeResourceUpgrade,
           CoinInterest, KillBeamDamage, LifeboxHpAmount, LifeboxMaxHp, LifeboxChance, GoldenSanctuaryBonus,
           GoldenSanctuaryDuration, GoldenSanctuaryCooldown, VoidNexusSize, VoidNexusDuration,
           VoidNexusCooldown, HighlightBonus, HighlightAngle, AntiForceDuration, AntiForceSpeedReduction,
           AntiForceCooldown, ShockwaveDamage, ShockwaveQuantity, ShockwaveCooldown, TomahawkDamage,
           TomahawkQuantity, TomahawkCooldown, ThunderboltDamage, ThunderboltQuantity, ThunderboltChance);

/// What one secondary stat adds.
struct StatModifier : RarityValues {
    // The base reads the format and the values from the same row, so one row must hold all three
    // fields.
    explicit StatModifier(const Table& row)
        : RarityValues(row), subStatsTech(row["subStatsTech"].Enum<SubStatsTechSystem>()) {}

    // Also the key under which the entry is filed.
    SubStatsTechSystem subStatsTech;
};

/// The table of secondary stats, "data/tech_sub_stats.json".
class SubStatsTechSystemSO {
public:
    // The source file registers the class under this same path.
    static constexpr std::string_view kTable = "data/tech_sub_stats.json";

    explicit SubStatsTechSystemSO(const Table& table);

    /// Null for a stat that has no entry, whose every value is 0.
    const StatModifier* GetStatModifier(SubStatsTechSystem stat) const { return statDict.Find(stat); }
    // Counts rarities from 0. For a row with the values 2, 4 and 6, index 1 gives 4 and index 3
    // gives 0.
    float GetStatValue(SubStatsTechSystem stat, int rarityIndex) const;

private:
    Catalog<SubStatsTechSystem, StatModifier> statDict;
};

}  // namespace redoubt
