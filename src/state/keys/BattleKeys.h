#pragma once

#include "engine/core/AppState.h"
#include "state/ids/WorldType.h"
#include "state/keys/Stored.h"

namespace redoubt {

/// A number that is read and set like a stored one, and is 0 again after a restart.
template <class Tag>
class InMemory {
public:
    int operator()() const { return AppState<Slot>().value; }
    void Set(int value) const { AppState<Slot>().value = value; }

private:
    struct Slot {
        int value = 0;
    };
};

/// Progress through the worlds, and whatever else outlives a battle.
class BattleKeys {
public:
    /// The world chosen on the home page and the arena rank being played. Both last for one run only.
    static constexpr InMemory<struct CurrentWorldTag> CurrentWorld{};
    static constexpr InMemory<struct CurrentRankTag> CurrentRank{};

    static constexpr Stored<int, int> GetHighestWaveInWorld{"HighestWaveInWorld",
                                                            {.range = NotBelow(0), .onlyRises = true}};
    static constexpr Setter SetHighestWaveInWorld{GetHighestWaveInWorld};
    static constexpr int kLastWorld = static_cast<int>(WorldType::WORLD13);
    static constexpr Stored<int> GetHighestWorld{"HighestWorld", {.range = Between(0, kLastWorld)}};
    static constexpr Setter SetHighestWorld{GetHighestWorld};
    static constexpr Stored<bool> IsFirstDoneWave40{"IsFirstDoneWave40", {.adjust = AlwaysTrue}};

    /// Battle speeds: the lab's research says how fast they can go.
    static constexpr float kFastestWithoutResearch = 5;
    static constexpr Stored<float> timeGameMax{
        "TimeGameMax",
        {.initial = kFastestWithoutResearch,
         .range = {kFastestWithoutResearch, std::numeric_limits<float>::max(), true},
         .onlyRises = true}};
    static constexpr Stored<float> TimeGamePlaySpeed{
        "TimeGamePlaySpeed", {.initial = 1, .range = {1, std::numeric_limits<float>::max(), true}}};

    static constexpr int kFullRevives = 5;
    static constexpr Stored<int> ReviveTowerCount{
        "ReviveTowerCount",
        {.initial = kFullRevives, .range = Between(0, kFullRevives), .posts = EventID::OnChangeAmountRevive}};
    static constexpr Stored<JsonDate> timeTargetFullRevive{"TimeTargetFullRevive"};

    // The battle that quitting interrupted, by world.
    static constexpr Stored<int, int> GetWaveInResume{"WaveInResume", {.range = NotBelow(0)}};
    static constexpr Setter SetWaveInResume{GetWaveInResume};
    static constexpr Stored<int> GetWorldInResume{"WorldInResume", {.range = Between(0, kLastWorld)}};
    static constexpr Setter SetWorldInResume{GetWorldInResume};
    static constexpr Stored<bool, int> IsResumeWave{"ResumeWave"};
    static constexpr Setter ResumeWave{IsResumeWave};
    static constexpr Stored<bool> IsActiveWelcomeBack{"IsActiveWelcomeBack"};
    static constexpr Setter ActiveWelcomeBack{IsActiveWelcomeBack};

    static constexpr Stored<JsonDate> timeTargetBonusGold{"TimeTargetBonusGold"};
    /// The minutes that the next claim of bonus gold grants.
    static constexpr float kFirstBonusGoldMinutes = 15, kMostBonusGoldMinutes = 120;
    static constexpr Stored<float> TimeBonusGold{
        "TimeBonusGold",
        {.initial = kFirstBonusGoldMinutes, .range = {kFirstBonusGoldMinutes, kMostBonusGoldMinutes}}};
    /// Whether bonus gold is running.
    static bool isX_2Gold();
    /// The factor on the gold of a kill.
    static float x_sum();
    /// Whether these are the hours of the day that double a battle's gold.
    static bool activeX2();

    static constexpr Stored<int> countUpgraderTime{"Key_countUpgraderTime", {.range = NotBelow(0)}};
    static constexpr Stored<int> countDoneQuest{"Key_countDoneQuest", {.range = NotBelow(0)}};
    static constexpr Stored<int> countLoseGame{"Key_countLoseGame", {.range = NotBelow(0)}};
    static constexpr Stored<int> countEnemyDestroy{"Key_countEnemyDestroy", {.range = NotBelow(0)}};
};

}  // namespace redoubt
