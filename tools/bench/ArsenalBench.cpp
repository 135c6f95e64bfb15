#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "Allocations.h"
#include "BenchBattle.h"
#include "battle/enemies/EnemyCrowd.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/core/ObjectArena.h"
#include "engine/graphics/Display.h"
#include "engine/input/Screen.h"
#include "engine/world/WorldRenderer.h"
#include "framework/time/TimeGame.h"
#include "rules/bots/BotCtrl.h"
#include "rules/weapons/UltimateWeaponCtrl.h"
#include "support/Tuning.h"

namespace redoubt {
namespace {

constexpr int kWave = 1000;
constexpr float kTopSpeed = 5;
constexpr int kFramesToWarmUp = 120;
constexpr int kBareFrames = 600;

void RaiseToTheTop(const StatSheet& sheet) {
    for (const int stat : sheet.OfferedStats()) {
        while (sheet.Level()[stat] < sheet.LevelMax()[stat]) sheet.GetActionUpgrade()[stat]();
    }
}

/// Every stat, research, card, weapon and bot at its highest level.
void UnlockEverything() {
    const ConfigManager& rules = GameActor::Cfg();
    for (const UpgraderGroupID group : EnumValues<UpgraderGroupID>()) {
        for (const auto* stat :
             rules.upgraderCtrl.UpgradeManager().GetUpgradeDataByKey(group).GetAllUpgradeInforTower()) {
            GameDatas::UnlockClusterUpgrader(stat->upgraderCategory);
            GameDatas::SetLevelUpgraderInforTower(stat->upgraderID, stat->maxLevel);
        }
    }
    for (const Subject_SO* subject : rules.labCtrl.LapManager().GetAllSubject()) {
        GameDatas::UnlockClusterLabInfor(subject->labCategory);
        GameDatas::GetLevelSubjectLab.Set(subject->id, subject->levelMax);
    }
    for (const CardID id : EnumValues<CardID>()) {
        const Card_SO* card = rules.cardCtrl.so_CardManager.cardInforDataDict.Find(id);
        if (card) FixCard(id, card->stats.back());
    }
    for (const SO_UW_Base* weapon : rules.UWCtrl.datas.ultimateWeapons) {
        weapon->UnlockThisUW();
        RaiseToTheTop(*weapon);
    }
    for (const TypeBot type : EnumValues<TypeBot>()) {
        const SO_Bot_Base* bot = rules.botCtrl.datas.GetDataById(type);
        if (!bot) continue;
        GameDatas::BotChallengeUnlock(type);
        RaiseToTheTop(*bot);
    }
}

/// The whole arsenal at top speed, on a tower that can't fall. In the first world it kills almost at once; in
/// the sixth, a stress test, enemies pile up around it under chains of lightning that never end.
void StartFullBattle(BenchBattle& battle, const benchmark::State& state) {
    UnlockEverything();
    FixStat(UpgraderID::health, 1e25f);
    battle.Start(kWave, static_cast<int>(state.range()) - 1);
    TimeGame::SetTimeGameplay(kTopSpeed);
}

void RequireTowerStanding(benchmark::State& state) {
    const GamePlayManager& battle = *GamePlayManager::instance();
    state.counters["last_wave"] = battle.wavePlaying;
    if (!battle.Tower().towerData.isAlive()) state.SkipWithError("the tower fell");
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[ToInt<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double ResidentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The logic and the save of one frame, over ten minutes of battle time. The budget is 2 ms at the 99th
/// percentile; on a busy machine, the processor time is the figure to trust.
void FullArsenalFrame(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    BenchBattle battle;
    StartFullBattle(battle, state);

    std::vector<double> wall, processor, crowd;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        const std::clock_t ticks = std::clock();
        const Stopwatch::time_point began = Stopwatch::now();
        battle.game.Wait(GameDriver::kFrame);
        wall.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - began).count());
        processor.push_back(1000.0 * static_cast<double>(std::clock() - ticks) / CLOCKS_PER_SEC);
        crowd.push_back(static_cast<double>(EnemyCrowd::instance()->Enemies().size()));
    }
    state.counters["p99_enemies"] = Percentile(crowd, 0.99);
    state.counters["p50_ms"] = Percentile(wall, 0.5);
    state.counters["p99_ms"] = Percentile(wall, 0.99);
    state.counters["p99_cpu_ms"] = Percentile(processor, 0.99);
    RequireTowerStanding(state);
}
BENCHMARK(FullArsenalFrame)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("world")
    ->Arg(1)
    ->Arg(6)
    ->Iterations(7200);

/// The world of the frame on the screen, its sprites, trails and rings as the renderer was given them, drawn
/// again and again with none of the game's work: how long each frame takes, in milliseconds.
std::vector<double> BareDrawOfTheWorld(Display& screen) {
    using Stopwatch = std::chrono::steady_clock;
    FrameRecording world;
    Painter& painter = screen.BeginFrame(Color{0, 0, 0, 1});
    painter.Record(&world);
    WorldRenderer::Draw(painter, Screen::Viewport());
    painter.Record(nullptr);
    screen.Present();

    std::vector<double> took;
    for (int frame = 0; frame < kBareFrames; ++frame) {
        const Stopwatch::time_point began = Stopwatch::now();
        screen.BeginFrame(Color{0, 0, 0, 1}).Replay(world);
        screen.Present();
        took.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - began).count());
    }
    return took;
}

/// A whole frame of the heaviest battle as a player sees it: logic, save and drawing, at 540x960. Offscreen,
/// the drawing goes through the software renderer when there is no graphics card.
void FullArsenalDrawnFrame(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    BenchBattle battle;
    StartFullBattle(battle, state);
    battle.game.Wait(60);  // Let the crowd gather.
    // And let what it shows be rasterised, as it is while a player watches the crowd gather.
    battle.game.Watch(kFramesToWarmUp);

    std::vector<double> wall, drawing;
    FrameCost cost;
    int layerTextures = 0;
    for (auto _ : state) {
        const Stopwatch::time_point began = Stopwatch::now();
        battle.game.Wait(GameDriver::kFrame);
        const Stopwatch::time_point drawn = Stopwatch::now();
        cost = battle.game.Draw();
        layerTextures += cost.layerTextures;
        wall.push_back(Milliseconds(Stopwatch::now() - began).count());
        drawing.push_back(Milliseconds(Stopwatch::now() - drawn).count());
    }
    state.counters["p50_ms"] = Percentile(wall, 0.5);
    state.counters["p99_ms"] = Percentile(wall, 0.99);
    state.counters["p50_draw_ms"] = Percentile(drawing, 0.5);
    state.counters["p99_draw_ms"] = Percentile(drawing, 0.99);
    const std::vector<double> bare = BareDrawOfTheWorld(battle.game.Screen());
    state.counters["bare_p50_ms"] = Percentile(bare, 0.5);
    state.counters["bare_p99_ms"] = Percentile(bare, 0.99);
    state.counters["draw_over_bare"] = Percentile(drawing, 0.5) / Percentile(bare, 0.5);
    state.counters["draw_calls"] = cost.drawCalls;
    state.counters["triangles"] = cost.triangles;
    state.counters["layer_textures_per_s"] =
        layerTextures / (static_cast<double>(wall.size()) * GameDriver::kFrame);
    state.counters["layer_MB"] = cost.layerPixels * 4 / 1e6;
    state.counters["enemies"] = static_cast<double>(EnemyCrowd::instance()->Enemies().size());
    RequireTowerStanding(state);
}
BENCHMARK(FullArsenalDrawnFrame)->Unit(benchmark::kMillisecond)->ArgName("world")->Arg(6)->Iterations(600);

/// The whole process's memory through two hours of battle time. Run it alone: it counts what earlier
/// benchmarks have left behind.
void FullArsenalMemory(benchmark::State& state) {
    BenchBattle battle;
    StartFullBattle(battle, state);
    for (auto _ : state) {
        for (int played = 0; const int minutes : {10, 60, 120}) {
            battle.game.Wait((minutes - std::exchange(played, minutes)) * 60 / kTopSpeed);
            const std::string at = "_at_" + std::to_string(minutes) + "_min";
            state.counters["MB" + at] = ResidentMegabytes();
            // What is in use, apart from what the allocator keeps for later.
            state.counters["heap_MB" + at] =
                static_cast<double>(mallinfo2().uordblks + ObjectArena::BytesInUse()) / 1e6;
            state.counters["enemies" + at] = static_cast<double>(EnemyCrowd::instance()->Enemies().size());
        }
    }
    RequireTowerStanding(state);
}
BENCHMARK(FullArsenalMemory)->Unit(benchmark::kSecond)->ArgName("world")->Arg(1)->Arg(6)->Iterations(1);

}  // namespace
}  // namespace redoubt
