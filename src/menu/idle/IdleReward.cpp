#include "menu/idle/IdleReward.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "state/GameDatas.h"

namespace redoubt::IdleReward {
namespace {

struct WaveBonus {
    int wave;
    int gold;
};

constexpr WaveBonus waveBonusInfo[] = {{10, 50},  {30, 100},  {40, 150}, {70, 200},
                                       {90, 250}, {120, 300}, {140, 350}};
constexpr int kBaseGold = 600;
constexpr float kGoldPerWorld = 0.2f;
constexpr float kShareOfProgress = 0.35f;
constexpr float kFirstClaimGold = 400;

constexpr int kHour = 60 * 60;
constexpr float kSecondsToFill = 4 * kHour;
/// Each of these adds a gem.
constexpr int kGemSeconds[] = {kHour / 2, kHour, 3 * kHour};

/// What the player's best wave in the highest world is worth.
float WorthOfProgress() {
    const int world = GameDatas::GetHighestWorld();
    const int nextWave = GameDatas::GetHighestWaveInWorld(world) + 1;
    const float worldFactor = static_cast<float>(world + 1) * kGoldPerWorld + 1;

    float worth = 0;
    for (const auto [wave, gold] : waveBonusInfo) {
        if (wave <= nextWave) worth += worldFactor * static_cast<float>(wave + gold + kBaseGold);
    }
    return worth > 0 ? worth : kBaseGold * worldFactor;
}

float GoldWhenFull() {
    if (GameDatas::IsFirstClaimOfflineReward()) return WorthOfProgress() * kShareOfProgress;
    return GameDatas::userPower / GameDatas::basePower * kFirstClaimGold;
}

/// In UTC, so that summer time neither gives nor takes an hour.
DateTime LastCount() {
    return GameDatas::TimeSave().Or(Clock::Now()).ToUniversalTime();
}

}  // namespace

int GetRewardGold(int seconds) {
    return ToInt(GoldWhenFull() / kSecondsToFill * static_cast<float>(seconds));
}

int GetRewardGem(int seconds) {
    return static_cast<int>(
        std::ranges::count_if(kGemSeconds, [=](int needed) { return seconds >= needed; }));
}

int GetRewardPowerStone(int seconds) {
    return std::max(seconds, 0) / kHour;
}

bool IsEmpty() {
    const int seconds = GameDatas::SecondsAccumulate();
    return GetRewardGold(seconds) <= 0 && GetRewardGem(seconds) <= 0 && GetRewardPowerStone(seconds) <= 0;
}

void CountElapsedTime() {
    const DateTime lastCount = LastCount();
    const double elapsed = std::trunc((Clock::UtcNow() - lastCount).TotalSeconds());

    // A clock that was set back takes away what setting it forward gave.
    const int seconds = ToInt(GameDatas::SecondsAccumulate() + elapsed);
    GameDatas::SecondsAccumulate.Set(seconds < 0 ? 1 : std::min(seconds, GameDatas::secondToGetReward()));
    // The started second is left for the next count.
    GameDatas::TimeSave.Set(lastCount.AddSeconds(elapsed).ToLocalTime());
}

void Tick() {
    if (Clock::UtcNow() < LastCount()) GameDatas::TimeSave.Set(Clock::Now());
    CountElapsedTime();
}

void Empty() {
    GameDatas::SecondsAccumulate.Set(0);
    GameDatas::TimeSave.Set(Clock::Now());
    GameDatas::IsFirstClaimOfflineReward.Set(true);
}

}  // namespace redoubt::IdleReward
