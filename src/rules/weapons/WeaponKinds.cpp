/*
 * Defines the stats of the ultimate weapons and gives each weapon class its own set. Every
 * constructor first runs `SO_UW_Base`, which adds the quantity and sets `id`, and then adds its
 * own stats. Each `AddStat` call joins a definition, which classes may share, to the `GameDatas`
 * member for that stat's level and to the weapon's id.
 */
#include "rules/weapons/WeaponKinds.h"

#include "state/GameDatas.h"

namespace redoubt {
namespace {

using Definition = UpgradableStat::Definition;
using Kind = UpgradableStat::Kind;

constexpr Definition kDmgBonus{"dmgBonus", "dmg_bonus", "x", Kind::Float};
constexpr Definition kCooldown{"cooldown", "cooldown", "s", Kind::Whole};
// The first string is "change", like the member it fills, while the second says "strike_chance";
// the two are separate keys.
constexpr Definition kChance{"change", "strike_chance", "%", Kind::Whole};
constexpr Definition kDmgScale{"dmgScale", "dmg_scale", "x", Kind::Float};
constexpr Definition kAngle{"angle", "angle", "", Kind::Whole};
constexpr Definition kSize{"sizeBonus", "size_bonus", "x", Kind::Float};
constexpr Definition kDuration{"durationBonus", "duration_bonus", "s", Kind::Float};
constexpr Definition kSlowChance{"slow", "slow_bonus", "%", Kind::Float};

}  // namespace

// Used for both `TOMAHAWK` and `SHOCKWAVE`; the id passed along tells their levels apart.
SO_UW_Active::SO_UW_Active(const Table& row)
    : SO_UW_Base(row),
      dmgBonus(AddStat(row, kDmgBonus, GameDatas::GetLevelUltimateDmgBonus, id)),
      cooldown(AddStat(row, kCooldown, GameDatas::GetLevelUltimateCooldown, id)) {}

// Has a chance in place of the cooldown of `SO_UW_Active`, and takes its level from
// `GetLevelUltimateChangeCost`.
SO_UW_Active_Change::SO_UW_Active_Change(const Table& row)
    : SO_UW_Base(row),
      dmgBonus(AddStat(row, kDmgBonus, GameDatas::GetLevelUltimateDmgBonus, id)),
      change(AddStat(row, kChance, GameDatas::GetLevelUltimateChangeCost, id)) {}

SO_UW_Passive::SO_UW_Passive(const Table& row)
    : SO_UW_Base(row),
      dmgScale(AddStat(row, kDmgScale, GameDatas::GetLevelUltimateDmgScale, id)),
      angle(AddStat(row, kAngle, GameDatas::GetLevelUltimateAngle, id)) {}

SO_UW_PassiveDuration::SO_UW_PassiveDuration(const Table& row)
    : SO_UW_Base(row),
      sizeBonus(AddStat(row, kSize, GameDatas::GetLevelUltimateSizeBonus, id)),
      durationBonus(AddStat(row, kDuration, GameDatas::GetLevelUltimateDurationBonus, id)),
      cooldown(AddStat(row, kCooldown, GameDatas::GetLevelUltimateCooldown, id)) {}

// Shares the duration and cooldown definitions with `SO_UW_PassiveDuration`, so a change to either
// affects both classes.
SO_UW_PassiveSlow::SO_UW_PassiveSlow(const Table& row)
    : SO_UW_Base(row),
      durationBonus(AddStat(row, kDuration, GameDatas::GetLevelUltimateDurationBonus, id)),
      slow(AddStat(row, kSlowChance, GameDatas::GetLevelUltimateSlowBonus, id)),
      cooldown(AddStat(row, kCooldown, GameDatas::GetLevelUltimateCooldown, id)) {}

}  // namespace redoubt
