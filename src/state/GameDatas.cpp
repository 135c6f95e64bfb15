/*
 * Writes the values that a new player starts with, and two presets for the tower: a weak one for
 * the start and a strong one to show. Both presets go over the same tables of stats and clusters,
 * so applying one overwrites what the other set there.
 */
#include "state/GameDatas.h"

#include "engine/time/Clock.h"

namespace redoubt {
namespace {

/// The stats that both presets write, with their levels in the strong one.
constexpr std::pair<UpgraderID, int> kPresetStats[] = {
    {UpgraderID::attack_damage, 18},   {UpgraderID::attack_range, 28}, {UpgraderID::attack_speed, 101},
    {UpgraderID::health, 44},          {UpgraderID::shield_hp, 3},     {UpgraderID::shield_spawn_time, 17},
    {UpgraderID::satellite_number, 4}, {UpgraderID::bomb_number, 6}};

// Locked by the reset and unlocked by the strong preset. WORKSHOP_BASE is not among them, since
// both presets unlock it.
constexpr UpgraderCategory kPresetClusters[] = {
    UpgraderCategory::WORKSHOP_REFLECT, UpgraderCategory::WORKSHOP_SHIELD,
    UpgraderCategory::WORKSHOP_SATELLITES, UpgraderCategory::WORKSHOP_GROUND_MINES};

void SetWeapon(UW_ID weapon, bool isUnlocked, int quantityLevel) {
    GameDatas::SetUnlockUltimateWeapon(weapon, isUnlocked);
    GameDatas::SetLevelUltimateQuantity(weapon, quantityLevel);
}

}  // namespace

void GameDatas::DefaultFirstInGame() {
    FirstEventStartDate();  // The event's cycles count from the start of the run.
    UnlockSlotCard(0);
    // True here means that the first start is already past, so the start time and the tower are
    // set just once. The lines above run at every start.
    if (IsFirstInGame()) return;
    StartTime.Set(Clock::UtcNow());
    ResetUpgraderTowerDefault();
}

void GameDatas::ResetUpgraderTowerDefault() {
    UnlockClusterUpgrader(UpgraderCategory::WORKSHOP_BASE);
    for (const UW_ID id : {UW_ID::TOMAHAWK, UW_ID::HIGHLIGHT, UW_ID::SHOCKWAVE}) SetWeapon(id, false, 1);
    // Only the stat is used here: attack_damage goes to level 1, not to the 18 in the table.
    for (const auto& [stat, strongLevel] : kPresetStats) SetLevelUpgraderInforTower(stat, 1);
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) SetLevelUpgraderGroupTower(group, 1);
    for (const UpgraderCategory cluster : kPresetClusters) LockClusterUpgrader(cluster);
}

void GameDatas::SetDataUpgraderTowerTutorial() {
    UnlockClusterUpgrader(UpgraderCategory::WORKSHOP_BASE);
    // Sets two of the three weapons that the reset covers; SHOCKWAVE stays as it was.
    SetWeapon(UW_ID::TOMAHAWK, true, 5);
    SetWeapon(UW_ID::HIGHLIGHT, true, 3);
    for (const auto& [stat, strongLevel] : kPresetStats) SetLevelUpgraderInforTower(stat, strongLevel);
    SetLevelUpgraderGroupTower(UpgraderGroupID::ATTACK, 1);
    SetLevelUpgraderGroupTower(UpgraderGroupID::RESOURCE, 1);
    SetLevelUpgraderGroupTower(UpgraderGroupID::DEFENSE, 3);
    SetLevelUpgraderGroupTower(UpgraderGroupID::SATELLITE, 3);
    for (const UpgraderCategory cluster : kPresetClusters) UnlockClusterUpgrader(cluster);
}

}  // namespace redoubt
