#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The tower's stats. The names are part of stored keys.
NAMED_ENUM(UpgraderID, attack_damage, attack_range, attack_speed, critical_shot_chance, critical_shot_damage,
           slow_chance, slow_power, range_damage_bonus, double_shot_chance, double_shot_damage_percent,
           multi_shot_chance, multi_shot_target_number, bounce_shot_chance, bounce_shot_damage,
           bounce_shot_target_number, stun_chance, stun_time, knockback_chance, dead_hit_chance,
           corpse_explosion_percent, corpse_explosion_damage_percent, health, generation, damage_resistance,
           dodge_chance, damage_return_chance, damage_return_power, shield_hp, shield_spawn_time, life_steal,
           gold_bonus_each_wave, gold_bonus_each_kill100, gold_bonus_after_boss_killed,
           discount_of_coin_price, satellite_number, satellite_damage, satellite_stun_time, bomb_number,
           bomb_damage, bomb_area, impulse_wave_size, impulse_wave_frequency, damage_range, bounce_shot_range,
           knockback_force, slow_time, corpse_explosion_range, damage_reduce, coin_per_kill, coin_per_wave,
           gold_per_kill, free_attack_upgrade, free_deffense_upgrade, free_resource_upgrade, coin_interest,
           kill_beam_cooldown, kill_beam_damage, kill_beam_duration, lifebox_hp_amount, lifebox_max_hp,
           lifebox_change);

}  // namespace redoubt
