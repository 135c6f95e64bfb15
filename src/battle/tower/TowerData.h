#pragma once

#include "battle/components/Object_DataInformation.h"
#include "framework/events/EventPayload.h"

namespace redoubt {

/// The tower's health and defensive stats, worked out at every read.
class TowerData : public Object_DataInformation {
public:
    float maxHP() const override;
    float attackRange() const override;
    /// Health a second.
    float regen_speed() const;
    // In percent.
    float damage_resistant() const;
    float dodge_chance() const;
    float refect_damage_chance() const;
    float reflect_damage() const;

    /// What the shockwave adds to the maximum health.
    float HPPerEnemyKillByShockWave = 0;

private:
    void OnStart() override;

    /// Announces the health again after its maximum has moved.
    void RefreshHP() { SetHpCurrent(hpCurrent()); }
    void OnShockwaveBonusHealth();
    void OnUpgrade(const EventPayload& stat);
    void OnCardChanged(const EventPayload& card);
};

}  // namespace redoubt
