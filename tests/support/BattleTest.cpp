/*
 * Sets up battles by driving the real game, then reaches into its running objects. The constructor
 * fixes the tower's stats on the home screen, the start methods launch a battle and wait for it,
 * and the other helpers act on the live tower, spawner and pool, so they need a started battle.
 */
#include "support/BattleTest.h"
#include "battle/enemies/EnemyCrowd.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerTakeDamage.h"
#include "rules/GameManager.h"

namespace redoubt {
namespace {

constexpr double kLongestWait = 10;

}  // namespace

BattleTest::BattleTest() {
    StartAtHome();
    FixStat(UpgraderID::health, 100);
    FixStat(UpgraderID::generation, 0);
    FixStat(UpgraderID::attack_damage, 10);
    FixStat(UpgraderID::attack_speed, 1);
    FixStat(UpgraderID::attack_range, 30);
}

void BattleTest::StartBattle(int wave, int world) {
    GameDatas::CurrentWorld.Set(world);
    // A later wave is reached as a resumed game, so it must be stored before PlayGame: wave 5 is
    // saved and PlayGame gets true, while wave 1 starts afresh.
    if (wave > 1) GameDatas::SetWaveInResume(world, wave);
    GameActor::Gm().PlayGame(wave > 1);
    WaitForScene("GamePlay");
    WaitForWave(wave);
}

void BattleTest::StartArenaBattle(TypeRank rank) {
    GameDatas::SetHighestRank(static_cast<int>(rank));
    GameActor::Gm().PlayArenaGame();
    WaitForScene("Arena");
    WaitForWave(1);
}

void BattleTest::StartEmptyBattle() {
    GameActor::Gm().PlayGame(false);
    WaitForScene("GamePlay");
    Spawner().StopRoutines();
}

void BattleTest::StartQuietBattle() {
    GameActor::Gm().PlayGame(false);
    // WaitForScene would let half a second pass while it settles; this waits for the manager
    // alone, then for one frame.
    ASSERT_TRUE(game.WaitUntil([] { return GamePlayManager::instance() != nullptr; }, kLongestWait));
    game.Wait(GameDriver::kFrame);
    Spawner().StopRoutines();
    HoldFire();
}

EnemyCtrl& BattleTest::Place(Vec2 position, float health, PoolTag tag) {
    auto& enemy = PoolCtrl::Take(tag, position).node.As<EnemyCtrl>();
    SO_EnemyData& record = enemy.data.DataInformation();
    record.maxHP = record.damage = 1;
    record.spdMove = 0;
    // The record's base is 1, so the scale is the health itself: 1 x 1000 gives 1000.
    enemy.data.HPScale = health;
    enemy.data.sliverDrop = 1;
    return enemy;
}

void BattleTest::HoldFire() {
    Tower().towerAttack.StopRoutines();
}

void BattleTest::HitTower(float damage) {
    Tower().towerTakeDamage.TakeDamage({damage});
}

void BattleTest::FallAndRevive() {
    Tower().towerData.SetHpCurrent(0);
    Tower().node.SetActive(false);
    Battle().RevivalTower();
}

WaveSpawner& BattleTest::Spawner() {
    return *Scenes::Roots().front()->GetAllInChildren<WaveSpawner>().at(0);
}

std::vector<EnemyCtrl*> BattleTest::Enemies() {
    return EnemyCrowd::instance()->Enemies();
}

std::vector<Node*> BattleTest::InUse(PoolTag tag) {
    std::vector<Node*> active;
    for (const auto& copy : PoolCtrl::instance()->Find(EnumName(tag)).Children()) {
        if (copy->IsActive()) active.push_back(copy.get());
    }
    return active;
}

void BattleTest::WaitForWave(int wave) {
    // Ends only once enemies exist, so it doesn't suit a battle whose spawner is stopped. A failed
    // ASSERT leaves this method alone, and the caller runs on.
    ASSERT_TRUE(game.WaitUntil([] { return Spawner().CountEnemies() > 0; }, kLongestWait));
    ASSERT_EQ(Battle().wavePlaying, wave);
}

}  // namespace redoubt
