/*
 * Turns a wave, a tier, a kind or a game speed into spawn mixes, delays and strengths. The
 * functions keep no state and depend on their argument and the constant tables here. Waves count
 * from 1.
 */
#include "battle/waves/WaveRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace redoubt {
namespace {

// clang-format off
constexpr WaveRates WaveData[] = {
    {   2,  5,  0,  0, 10}, {   5,  5,  2,  0, 11}, {  19,  6,  4,  1, 13}, {  39,  7,  6,  2, 15},
    {  59,  8,  7,  3, 17}, {  79,  9,  8,  4, 19}, {  99, 10,  8,  5, 20}, { 149, 10,  9,  6, 22},
    { 159, 11, 10,  6, 24}, { 199, 11, 10,  6, 24}, { 249, 11, 11,  7, 26}, { 299, 12, 12,  7, 28},
    { 319, 12, 13,  8, 30}, { 399, 12, 13,  8, 30}, { 599, 13, 13,  9, 32}, { 749, 13, 14, 10, 34},
    { 799, 13, 14, 10, 34}, { 999, 13, 14, 11, 36}, {1249, 14, 15, 11, 37}, {1499, 15, 16, 11, 38},
    {1999, 15, 16, 14, 39}, {2499, 17, 17, 14, 40}, {2999, 18, 18, 15, 42}, {3499, 19, 19, 16, 44},
    {3999, 20, 19, 17, 46}, {4499, 21, 20, 18, 48}, {4999, 21, 20, 19, 49}, {5499, 22, 20, 19, 50},
    {5999, 23, 21, 19, 52}, {6499, 24, 21, 20, 54}, {std::numeric_limits<int>::max(), 24, 22, 21, 56},
};
// clang-format on

struct SpeedSetting {
    float gameSpeed, delayFactor;
};

constexpr SpeedSetting speedSettings[] = {{1.5f, 1.1f}, {2, 1.2f}, {2.5f, 1.3f}, {3, 1.4f},
                                          {3.5f, 1.5f}, {4, 1.6f}, {4.5f, 1.7f}, {5, 1.8f}};

}  // namespace

const WaveRates& WaveRules::GetWaveRates(int wave) {
    // Picks the first row whose lastWave is not below the wave: 2 gives the first row, 3 the
    // second. Rows must stay in ascending order, and the last one, at the largest int, guarantees
    // a match.
    return *std::ranges::lower_bound(WaveData, wave, {}, &WaveRates::lastWave);
}

float WaveRules::SpawnDelay(int wave) {
    // Wave 1 gives 1, wave 2 about 0.91. A wave below 1 would raise a negative base to a
    // fractional power, which is NaN.
    return 1 / (1 + 0.1f * std::pow(static_cast<float>(wave - 1), 1.2f));
}

float WaveRules::GetSpeedModifier(float gameSpeed) {
    const auto setting = std::ranges::find(speedSettings, gameSpeed, &SpeedSetting::gameSpeed);
    // The match is exact; a speed that is not listed, such as 1, leaves the delay as it is.
    return setting == std::end(speedSettings) ? 1 : setting->delayFactor;
}

KindFactors WaveRules::FactorsOf(TypeMonster kind) {
    switch (kind) {
        case TypeMonster::Fast: return {.health = 0.75f, .speed = 2};
        case TypeMonster::Tank: return {.health = 5, .speed = 0.5f};
        case TypeMonster::Ranged: return {.health = 0.6f, .speed = 1};
        default: return {.health = 1, .speed = 1};
    }
}

float WaveRules::SpeedMoveTranslation(float speed, int wave) {
    if (wave < 20) return speed;
    if (wave < 50) return speed + 0.01f;
    if (wave < 64) return speed + 0.03f;
    if (wave < 100) return (speed + 0.03f) * 1.1f;
    return (speed + 0.1f) * 1.1f;
}

float WaveRules::TierFactor(int tier) {
    const auto k = static_cast<float>(tier);
    // Tier 0 is set apart because the formula would give it about 0.7. Tier 1 gives 16.5 * 1.2 =
    // 19.8.
    return tier == 0 ? 1 : (15.5f * k + 1) * (0.2f * k + std::pow(1.43f, k - 1));
}

double WaveRules::GetGrowthFactor(int wave) {
    // Integer division counts whole steps of 200 waves, so the first step since 100 comes at wave
    // 300: 0.2 + 1.5 + 0.02 = 1.72.
    const auto stepsSince = [wave](int first) { return std::max(wave - first, 0) / 200; };
    return 0.2 + wave / 20 * 0.1 + stepsSince(100) * 0.02 + stepsSince(1100) * 0.003 +
           stepsSince(2100) * 0.0004;
}

}  // namespace redoubt
