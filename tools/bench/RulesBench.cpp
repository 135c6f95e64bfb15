#include "Allocations.h"
#include "engine/core/AppState.h"
#include "rules/ConfigManager.h"
#include "rules/workshop/UpgradeInforCtrl.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

/// The dearest read of a stat: stored cluster flags and levels of both workshop and lab, and step-ups.
void GetStatCurrent(benchmark::State& state) {
    const AppScope scope;
    UpgradeInforCtrl& workshop = CreatePersistent<ConfigManager>("ConfigManager").upgraderCtrl;
    GameDatas::UnlockClusterUpgrader(UpgraderCategory::WORKSHOP_REDUCE);
    GameDatas::SetLevelUpgraderInforTower(UpgraderID::damage_reduce, 60);
    GameDatas::UnlockClusterLabInfor(LabCategory::WORKSHOP_DAMAGE_REDUCE);
    GameDatas::SetLevelSubjectLab(IdSubjectType::DAMAGE_REDUCE, 12);
    workshop.SetLevelUpgraderIngame(UpgraderID::damage_reduce, 7);

    {
        const AllocationCounter allocations(state);
        for (auto _ : state) benchmark::DoNotOptimize(workshop.GetStatCurrent(UpgraderID::damage_reduce));
    }
    Scenes::Quit();
}
BENCHMARK(GetStatCurrent);

}  // namespace

}  // namespace redoubt
