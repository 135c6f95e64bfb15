#pragma once

#include <string_view>

#include "framework/actors/Singleton.h"

namespace redoubt {

class TowerCtrl;

/// Holds one battle's currencies and wave, pays its income, and records where an interrupted battle stood.
class GamePlayManager : public Singleton<GamePlayManager> {
public:
    TowerCtrl& Tower() const;

    float GemInGame() const { return gemInGame; }
    float GoldInGame() const { return goldInGame; }
    float SliverInGame() const { return sliverInGame; }
    // Each posts its `..._ingame` event.
    void SetGemInGame(float gems);
    void SetGoldInGame(float gold);
    void SetSliverInGame(float silver);
    /// Gold counts toward the battle's result and is the player's at once.
    void EarnGold(int gold);

    /// Kills every enemy, rewards and all, and raises the tower again.
    void RevivalTower();
    /// Stores the world and wave, and whether the player may go on from there. The arena stores nothing.
    void EndRoundWave(bool isResume);
    /// Floats a purchase's new value beside the tower.
    void SpawnTextUpgrader(std::string_view infor);

    int wavePlaying = 0;
    int worldPlaying = 0;
    /// Whether the tower's regeneration is held back, as it is while any Crimson lives.
    bool isNoRegenHPTower() const { return regenHolds > 0; }
    /// The living enemies that hold it back.
    int regenHolds = 0;
    /// Whether the tower has lost shield or health in this wave.
    bool isTowerTakeDmg = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void OnFinishWave();
    void PayWaveSilver();
    void PayWaveGold();
    void SetSliverInterest();

    float gemInGame = 0, goldInGame = 0, sliverInGame = 0;
    /// The real time at which the battle began.
    double time_play_seconds = 0;
};

}  // namespace redoubt
