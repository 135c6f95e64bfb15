/*
 * Runs the waves of an arena battle, with the spawn table chosen by the player's rank. Strength is
 * built as in a world battle but from larger curves and multipliers. Ordinary enemies follow the
 * curve of the current world and bosses that of the rank, while the tier factor comes from the
 * rank for both.
 */
#include "battle/waves/SpawnEnemiesArena.h"

#include "battle/enemies/EnemyData.h"
#include "battle/waves/GrowthCurve.h"
#include "battle/waves/WaveRules.h"
#include "engine/core/TableReaders.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"
#include "services/analytics/GameAnalytics.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr std::string_view kArenaTable = "data/battle/arena.json";
constexpr float kStrengthScale = 0.5f;
constexpr GrowthCurve kHealth{7.3f, 9.3f, 1.5f, {2.31f, 2.32f, 2.33f, 2.41f, 2.53f, 2.67f, 2.82f}};
constexpr GrowthCurve kDamage{7.3f, 9.3f, 1.07f, {2.105f, 2.107f, 2.109f, 2.125f, 2.15f, 2.178f, 2.207f}};
// Indexed by rank from 0 to 5. at() throws for a rank without an entry.
constexpr std::array<float, 6> rankDifficultyMultiplierDict{1,        17.68f,    247.46f,
                                                            2115.38f, 58589.74f, 252380960.0f};
constexpr float kExtraBossHealth = 2;
constexpr double kSilverRoundsUpFrom = 0.6;

}  // namespace

REGISTER_COMPONENT(SpawnEnemiesArena);
REGISTER_TABLE(kArenaTable, SpawnTable::ReadEveryRow<TypeRank>);

SpawnEnemiesArena::SpawnEnemiesArena()
    : WaveSpawner(SpawnTable::Of(kArenaTable, static_cast<TypeRank>(GameDatas::CurrentRank()))),
      rank_(GameDatas::CurrentRank()) {}

void SpawnEnemiesArena::OnWaveCleared() {
    GameAnalytics::LogEventPlay(rank_, wave);
    GameDatas::SetHighestWaveInRank(static_cast<TypeRank>(rank_), wave);
}

WaveSpawner::Strength SpawnEnemiesArena::EnemyStrength(int ofWave) const {
    return Grown(rankDifficultyMultiplierDict.at(rank_), GameDatas::CurrentWorld(), ofWave);
}

WaveSpawner::Strength SpawnEnemiesArena::BossGrowth(const EnemyData& boss, int ofWave) const {
    Strength growth = Grown(1, rank_, ofWave);
    // Added after the scaling, so neither the tier factor nor the curve enlarges it. A growth of
    // 9.05 with a bonus of 3 becomes 14.05.
    growth.health += boss.bonusMaxHP + kExtraBossHealth;
    return growth;
}

double SpawnEnemiesArena::SilverDrop(int units, int ofWave) const {
    // On wave 1 the power is 1, so the drop equals the units. Later a fraction from 0.6 on rounds
    // up: 6.7 gives 7 and 6.5 gives 6.
    return Extensions::CustomRound(units * std::pow(ofWave, WaveRules::GetGrowthFactor(ofWave)),
                                   kSilverRoundsUpFrom);
}

WaveSpawner::Strength SpawnEnemiesArena::Grown(float multiplier, int curveTier, int ofWave) const {
    // On wave 1 the health curve gives 7.3 + 9.3 + 1.5 = 18.1, and half of that, 9.05, is
    // multiplied by the factor.
    const float factor = WaveRules::TierFactor(rank_) * multiplier;
    return {factor * kHealth.At(curveTier, ofWave) * kStrengthScale,
            factor * kDamage.At(curveTier, ofWave) * kStrengthScale};
}

}  // namespace redoubt
