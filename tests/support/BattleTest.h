#pragma once

#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/pool/PoolTag.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/waves/WaveSpawner.h"
#include "support/GameTest.h"
#include "support/Tuning.h"

namespace redoubt {

/// A real battle. A test begins on the home screen with a tower of 100 health, 10 damage, one shot a second,
/// a range of 3 and no regeneration; it tunes what else it needs (Tuning.h), then starts one of the battles.
class BattleTest : public GameTest {
protected:
    BattleTest();

    /// Returns as that wave begins.
    void StartBattle(int wave = 1, int world = 0);
    void StartArenaBattle(TypeRank rank);
    /// A battle with no waves: its only enemies are those that the test places.
    void StartEmptyBattle();
    /// An empty battle with a silent gun. Returns after its first frame, so that cooldowns count from here.
    void StartQuietBattle();

    /// An enemy that stands still, deals 1 damage, and drops 1 silver and no gold. Its health is its own; its
    /// other stats are its template's, in `data.DataInformation()`.
    static EnemyCtrl& Place(Vec2 position, float health = 1000, PoolTag tag = PoolTag::ENEMY0);
    /// Silences the gun for the rest of the tower's life.
    static void HoldFire();
    static void Kill(EnemyCtrl& enemy) { enemy.destroy.Destroy(nullptr); }
    static float DamageTakenBy(const EnemyCtrl& enemy) { return enemy.data.maxHP() - enemy.data.hpCurrent(); }
    static void HitTower(float damage);
    /// Fells the tower and raises it again at once, without the popup in between.
    static void FallAndRevive();

    static GamePlayManager& Battle() { return Instances<GamePlayManager>::Required(); }
    static TowerCtrl& Tower() { return Battle().Tower(); }
    static WaveSpawner& Spawner();
    static std::vector<EnemyCtrl*> Enemies();
    /// The objects of that tag that are out of the pool.
    static std::vector<Node*> InUse(PoolTag tag);

private:
    void WaitForWave(int wave);
};

}  // namespace redoubt
