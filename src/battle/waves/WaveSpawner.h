#pragma once

#include "battle/waves/SpawnTable.h"
#include "framework/actors/GameActor.h"
#include "framework/events/EventPayload.h"

namespace redoubt {

class EnemyData;

/// Sends wave after wave at the tower, each as soon as the one before is cleared. The worlds' spawner and the
/// arena's say how strong the enemies are and what a wave counts toward.
class WaveSpawner : public GameActor {
public:
    /// The enemies of this wave, split copies included, whose death has not been reported yet.
    int CountEnemies() const { return countEnemies; }

    /// Spawns one enemy on the circle around the tower, with the stats of the wave being played.
    EnemyData& CreateEnemy(TypeMonster kind);
    EnemyData& CreateBoss();

protected:
    struct Strength {
        float health, damage;
    };

    /// Enemies in a wave, for each of its base count.
    static constexpr float kUsualCrowding = 2;

    explicit WaveSpawner(SpawnTable table) : table_(std::move(table)) {}

    void OnStart() override;

    virtual void OnWaveBegins() {}
    virtual float Crowding() const { return kUsualCrowding; }
    /// Records the wave just cleared.
    virtual void OnWaveCleared() = 0;
    virtual Strength EnemyStrength(int ofWave) const = 0;
    /// What a boss adds to the strength of the boss before it.
    virtual Strength BossGrowth(const EnemyData& boss, int ofWave) const = 0;
    virtual double SilverDrop(int units, int /*ofWave*/) const { return units; }

    /// The wave in progress; a spawner that sets it before it starts goes on with the next.
    int wave = 0;
    int countEnemiesKilled = 0;

private:
    Routine SpawnEnemiesInGameNew();
    Routine PlayWave();
    void FinishWave();
    void OnEnemyKilled();
    void OnEnemySplit(const EventPayload& copies);

    std::vector<TypeMonster> ShuffledQueue() const;
    float GetTimeSpawn() const;
    EnemyData& Spawn(PoolTag tag, TypeMonster kind);

    const SpawnTable table_;
    int countEnemies = 0;
    bool isSpawnBoss = false;
};

}  // namespace redoubt
