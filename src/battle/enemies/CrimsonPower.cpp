/*
 * Holds back the tower's regeneration through a shared count, and heals its own enemy in a loop.
 */
#include "battle/enemies/CrimsonPower.h"

#include "battle/flow/GamePlayManager.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

constexpr float kShareHealedPerSecond = 0.02f;

}  // namespace

REGISTER_COMPONENT(CrimsonPower);

void CrimsonPower::ActiveSkill() {
    // A count rather than a flag, so that when one of two holders goes, the other's hold stays.
    // Each raise needs its one lowering in OnDisable.
    ++GPm()->regenHolds;
    Run(Regenerate());
}

void CrimsonPower::OnDisable() {
    --GPm()->regenHolds;
}

Routine CrimsonPower::Regenerate() {
    for (;;) {
        co_await Until([this] { return objData.IsHurt(); });
        co_await Seconds(1);
        objData.Heal(kShareHealedPerSecond * objData.maxHP());
    }
}

}  // namespace redoubt
