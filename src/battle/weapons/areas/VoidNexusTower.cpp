/*
 * Throws a set of pooled vortexes when the active time begins and returns them when it ends.
 * ThrowAll spreads the throws over frames and lists each vortex, and Recall empties that list.
 */
#include "battle/weapons/areas/VoidNexusTower.h"

#include "battle/flow/Stats.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "battle/weapons/WeaponRecord.h"
#include "battle/weapons/areas/NexusTemplate.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/helpers/Extensions.h"

namespace redoubt {
namespace {

constexpr float kSizePointsPerUnit = 10;

}  // namespace

REGISTER_COMPONENT(VoidNexusTower);

void VoidNexusTower::OnCreate() {
    const auto& data = WeaponRecord<SO_UW_PassiveDuration>(UW_ID::VOID_NEXUS);
    SetCycle(data.GetCurrentCooldown(), data.GetCurrentDuration());
    // A size of 50 points becomes 5 units.
    sizeVoidNexus = data.GetCurrentSize() / kSizePointsPerUnit;
    totalVoid += Stats::Lab(IdSubjectType::EXTRA_VOID_NEXUS);
}

void VoidNexusTower::SetWorking(bool working) {
    TowerCtrl::instance()->weaponEffects.isActiveVoidNexus = working;
    if (working) {
        Run(ThrowAll());
    } else {
        Recall();
    }
}

Routine VoidNexusTower::ThrowAll() {
    const Vec2 tower = node.WorldPosition();
    for (int curSpawnVoid = 0; curSpawnVoid < totalVoid; ++curSpawnVoid) {
        Object_Pool& nexus = PoolCtrl::Take(PoolTag::VOID_NEXUS, tower);
        nexus.Sibling<NexusTemplate>().Fly(tower + NextThrow(), sizeVoidNexus);
        nexusTemplates.push_back(&nexus);
        co_await NextFrame();
    }
}

Vec2 VoidNexusTower::NextThrow() {
    // After a throw to (3, 4) comes (-3, -4), and the zero left behind calls for a new random one.
    // With an odd number of vortexes, the unpaired direction carries over to the next active time.
    if (lastBombDirection != Vec2{0, 0}) return -std::exchange(lastBombDirection, {0, 0});
    lastBombDirection = Extensions::GetRandomPosition(TowerCtrl::instance()->towerData.attackRange());
    return lastBombDirection;
}

void VoidNexusTower::Recall() {
    // Comes first, so that a ThrowAll still under way cannot add a vortex after the list is
    // emptied.
    StopRoutines();
    for (Object_Pool* nexus : nexusTemplates) {
        // Emitted before the return, while the node still stands where the vortex was.
        fxCollapse_.Emit(1, nexus->node.position);
        nexus->ReturnPool();
    }
    nexusTemplates.clear();
}

}  // namespace redoubt
