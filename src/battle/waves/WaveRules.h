#pragma once

#include "battle/enemies/TypeMonster.h"

namespace redoubt {

/// A row of the table of waves. Normal enemies are what the three percentages leave.
struct WaveRates {
    int lastWave;
    int fastRate, tankRate, rangedRate;
    int baseSpawnRate;
};

/// How a kind differs from the base row of its world.
struct KindFactors {
    float health, speed;
};

/// The curves that are the same in every world and rank.
class WaveRules {
public:
    static const WaveRates& GetWaveRates(int wave);
    /// The wait between two spawns, as a share of the first wave's at normal speed.
    static float SpawnDelay(int wave);
    /// Spaces the spawns out a little at a higher game speed.
    static float GetSpeedModifier(float gameSpeed);
    static KindFactors FactorsOf(TypeMonster kind);
    /// An enemy's speed in that wave.
    static float SpeedMoveTranslation(float speed, int wave);
    /// How much stronger the enemies of a world or rank, counted from 0, are than those of the first.
    static float TierFactor(int tier);
    /// The exponent of the wave in the arena's silver drops.
    static double GetGrowthFactor(int wave);
};

}  // namespace redoubt
