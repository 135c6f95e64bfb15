/*
 * Times battles fought through BenchBattle: one plays a run of waves and reports how fast game
 * time passes, the other builds a crowd up front and times single frames. Both store the tower's
 * levels before Start and flag an error if the tower doesn't last, since the figures would then
 * describe something else.
 */
#include <benchmark/benchmark.h>

#include "BenchBattle.h"
#include "battle/enemies/EnemyCrowd.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/waves/WaveSpawner.h"
#include "engine/time/Time.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// Waves 45 to 55, with their saves, fought by a tower that can just about hold them.
void BattleAroundWave50(benchmark::State& state) {
    constexpr int kFirstWave = 45, kLastWave = 55;
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<BenchBattle>();
        GameDatas::SetLevelUpgraderInforTower(UpgraderID::attack_damage, 32);
        GameDatas::SetLevelUpgraderInforTower(UpgraderID::attack_speed, 40);
        GameDatas::SetLevelUpgraderInforTower(UpgraderID::health, 200);
        battle->Start(kFirstWave);
        state.ResumeTiming();

        const double began = Time::RealNow();
        const bool held =
            battle->game.WaitUntil([] { return GamePlayManager::instance()->wavePlaying > kLastWave; }, 3600);
        simulated += Time::RealNow() - began;

        // Tearing down the battle is kept out of the measured time, as setting it up was.
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
        if (!held) state.SkipWithError("the tower fell");
    }
    // The rate divides simulated seconds by wall time: 600 simulated in 2 real seconds gives 300.
    state.counters["times_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BattleAroundWave50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// One frame with that many enemies of a wave's mix, walking in and laying siege to a tower that outlasts
/// them.
void BattleFrameWithEnemies(benchmark::State& state) {
    BenchBattle battle;
    GameDatas::SetLevelUpgraderInforTower(UpgraderID::health, 500);
    battle.Start(50);
    WaveSpawner& spawner = *Scenes::Roots().front()->GetAllInChildren<WaveSpawner>().at(0);
    spawner.StopRoutines();

    // The crowd's size ends the loop, not i, so enemies that Start already brought in count
    // towards the total.
    for (int i = 0; std::ssize(EnemyCrowd::instance()->Enemies()) < state.range(); ++i) {
        constexpr TypeMonster kRareKinds[] = {TypeMonster::Fast, TypeMonster::Tank, TypeMonster::Ranged};
        // Of 16 in a row, the first three are Fast, Tank and Ranged, and the other 13 Normal.
        EnemyData& enemy = spawner.CreateEnemy(i % 16 < 3 ? kRareKinds[i % 16] : TypeMonster::Normal);
        // Keeps the enemies alive under fire, so that the crowd doesn't thin out while frames are
        // timed.
        enemy.HPScale = 1000;
    }
    for (auto _ : state) battle.game.Wait(GameDriver::kFrame);
    if (!GamePlayManager::instance()->Tower().towerData.isAlive()) state.SkipWithError("the tower fell");
}
BENCHMARK(BattleFrameWithEnemies)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000)->Iterations(1200);

}  // namespace
}  // namespace redoubt
