#pragma once

#include "battle/waves/WaveSpawner.h"

namespace redoubt {

/// The spawner of a world battle. It also resumes a saved round, and cues the tutorial.
class SpawnEnemies : public WaveSpawner {
public:
    SpawnEnemies();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnWaveBegins() override;
    float Crowding() const override;
    void OnWaveCleared() override;
    Strength EnemyStrength(int ofWave) const override;
    Strength BossGrowth(const EnemyData& boss, int ofWave) const override;

    Strength Grown(float multiplier, int ofWave) const;
    Routine IE_TriggerFirstKilled();

    /// Counted from 0.
    const int world_;
};

}  // namespace redoubt
