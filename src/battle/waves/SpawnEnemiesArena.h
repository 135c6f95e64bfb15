#pragma once

#include "battle/waves/WaveSpawner.h"

namespace redoubt {

/// The spawner of an arena battle: far steeper than a world's, with silver drops that grow to match.
class SpawnEnemiesArena : public WaveSpawner {
public:
    SpawnEnemiesArena();

private:
    void OnWaveCleared() override;
    Strength EnemyStrength(int ofWave) const override;
    Strength BossGrowth(const EnemyData& boss, int ofWave) const override;
    double SilverDrop(int units, int ofWave) const override;

    Strength Grown(float multiplier, int curveTier, int ofWave) const;

    /// Counted from 0.
    const int rank_;
};

}  // namespace redoubt
