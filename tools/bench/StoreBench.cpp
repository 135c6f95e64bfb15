#include <unistd.h>

#include <filesystem>

#include "Allocations.h"
#include "engine/storage/Storage.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// A stat's level, which is stored (1) or still at its default (0).
void StoreRead(benchmark::State& state) {
    const AppScope scope;
    for (const UpgraderID stat : EnumValues<UpgraderID>()) GameDatas::SetLevelUpgraderInforTower(stat, 7);
    if (state.range(0) == 0) SavePrefs::DeleteAll();
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(GameDatas::GetLevelUpgraderInforTower(UpgraderID::health));
}
BENCHMARK(StoreRead)->Arg(0)->Arg(1);

struct GoldCounter : Object {
    void Refresh() { gold = GameDatas::Gold(); }
    float gold = 0;
};

/// Adding gold, with a counter that listens and reads it again.
void StoreWriteAndPost(benchmark::State& state) {
    const AppScope scope;
    GoldCounter counter;
    EventDispatcher::AddEvent(EventID::OnGoldChanged, &counter, &GoldCounter::Refresh);
    GameDatas::Gold.Set(0);
    const AllocationCounter allocations(state);
    for (auto _ : state) GameDatas::Gold.Add(1);
}
BENCHMARK(StoreWriteAndPost);

/// The end of a frame in which that many keys changed.
void StoreCommit(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("redoubt-bench-" + std::to_string(getpid()));
    {
        const AppScope scope;
        Storage::Open(folder);
        for (auto _ : state) {
            for (int world = 0; world < state.range(0); ++world) GameDatas::GetWaveInResume.Add(world, 1);
            Storage::Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreCommit)->Arg(0)->Arg(10)->UseRealTime();

}  // namespace
}  // namespace redoubt
