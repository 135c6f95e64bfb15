#include "battle/enemies/RipplePower.h"

#include <algorithm>

#include "battle/enemies/EnemyMoveJob.h"
#include "battle/pool/PoolCtrl.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"

namespace redoubt {
namespace {

constexpr int kCopies = 2;
constexpr float kCopyScale = 0.9f;

}  // namespace

REGISTER_COMPONENT(RipplePower);

void RipplePower::TrySplit() {
    if (!IsTrySplit()) return;
    const Vec2 tower = TowerCtrl::instance()->Position();
    for (int i = 0; i < kCopies; ++i) {
        // Not inside the stop distance: a copy there would never move, and one behind the muzzle would be
        // aimed at by every shot and hit by none.
        const Vec2 place = EnemyMoveJob::KeptOut(node.position + Random::InsideUnitCircle(), tower);
        Node& copy = PoolCtrl::Take(Sibling<Object_Pool>().Tag(), place).node;
        copy.As<RipplePower>().BecomeCopyOf(*this);
    }
    EventDispatcher::PostEvent(EventID::OnEnemySplit, kCopies);
}

void RipplePower::BecomeCopyOf(const RipplePower& parent) {
    splitLevel = parent.splitLevel + 1;
    node.scale = parent.node.scale * kCopyScale;
    objData.HPScale = parent.objData.HPScale / kCopies;
    objData.goldDrop = parent.objData.goldDrop / kCopies;
    objData.sliverDrop = std::max(parent.objData.sliverDrop / kCopies, 1.0);
}

}  // namespace redoubt
