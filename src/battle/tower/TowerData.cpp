/*
 * Works out the tower's stats from the workshop, cards and relics at each read, so an upgrade
 * needs no recalculation here. Only the shockwave's bonus is stored. The current health is kept
 * apart from the maximum, so the event handlers set it again to its own value when the maximum may
 * have moved, and pass over upgrades and cards that do not affect it.
 */
#include "battle/tower/TowerData.h"

#include "battle/flow/Stats.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {
namespace {

/// The workshop counts the range in tenths of a unit.
constexpr float kRangePointsPerUnit = 10;

}  // namespace

REGISTER_COMPONENT(TowerData);

float TowerData::maxHP() const {
    const float health = Stats::CardFactor(CardID::COMMON_HEALTH) * Stats::Workshop(UpgraderID::health);
    return Stats::Relic(BonusTypeRelic::TowerHealth, health + HPPerEnemyKillByShockWave);
}

float TowerData::attackRange() const {
    // A workshop value of 35 is a range of 3.5 units.
    return Stats::Workshop(UpgraderID::attack_range) / kRangePointsPerUnit;
}

float TowerData::regen_speed() const {
    return Stats::CardFactor(CardID::COMMON_HP_REGEN) * Stats::Workshop(UpgraderID::generation);
}

float TowerData::damage_resistant() const {
    return Stats::Workshop(UpgraderID::damage_resistance);
}

float TowerData::dodge_chance() const {
    return Stats::Workshop(UpgraderID::dodge_chance);
}

float TowerData::refect_damage_chance() const {
    return Stats::Workshop(UpgraderID::damage_return_chance);
}

float TowerData::reflect_damage() const {
    return Stats::Workshop(UpgraderID::damage_return_power);
}

void TowerData::OnStart() {
    EventDispatcher::AddEvent(EventID::EnemyDestroyedByShockwave, this, &TowerData::RefreshHP);
    EventDispatcher::AddEvent(EventID::ShockwaveBonusHealth, this, &TowerData::OnShockwaveBonusHealth);
    EventDispatcher::AddEvent(EventID::UpgraderTowerInGame, this, &TowerData::OnUpgrade);
    EventDispatcher::AddEvent(EventID::OnEquipCard, this, &TowerData::OnCardChanged);
    EventDispatcher::AddEvent(EventID::OnUnequipcard, this, &TowerData::OnCardChanged);
}

void TowerData::OnShockwaveBonusHealth() {
    const float maximum = maxHP();
    // A lab value of 5 on a maximum of 200 stores 200 * 1.05 - 200 = 10, which maxHP() adds before
    // the relic bonus. RefreshHP() has to follow, so that the new maximum is in force when it
    // runs.
    HPPerEnemyKillByShockWave = maximum * (Stats::Lab(IdSubjectType::SHOCKWAVE_HEALTH) / 100 + 1) - maximum;
    RefreshHP();
}

void TowerData::OnUpgrade(const EventPayload& stat) {
    if (stat.As<UpgraderID>() == UpgraderID::health) RefreshHP();
}

void TowerData::OnCardChanged(const EventPayload& card) {
    if (card.As<CardID>() == CardID::COMMON_HEALTH) RefreshHP();
}

}  // namespace redoubt
