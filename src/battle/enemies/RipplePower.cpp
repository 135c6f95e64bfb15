/*
 * Replaces a dying Ripple by smaller copies from the pool, each with a share of the parent's
 * health and reward. Levels 0 to 3 split and level 4 does not, so one Ripple ends in 16 of the
 * smallest.
 */
#include "battle/enemies/RipplePower.h"

#include <algorithm>

#include "battle/pool/PoolCtrl.h"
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
    for (int i = 0; i < kCopies; ++i) {
        Node& copy =
            PoolCtrl::Take(Sibling<Object_Pool>().Tag(), node.position + Random::InsideUnitCircle()).node;
        // Must follow the copy's own OnEnable, which sets splitLevel to 0; the other way round,
        // the splitting would never end.
        copy.As<RipplePower>().BecomeCopyOf(*this);
    }
    EventDispatcher::PostEvent(EventID::OnEnemySplit, kCopies);
}

void RipplePower::BecomeCopyOf(const RipplePower& parent) {
    splitLevel = parent.splitLevel + 1;
    node.scale = parent.node.scale * kCopyScale;
    objData.HPScale = parent.objData.HPScale / kCopies;
    objData.goldDrop = parent.objData.goldDrop / kCopies;
    // Silver is halved but never falls below 1: a drop of 4 goes 2, 1, 1, 1. Gold has no such
    // floor.
    objData.sliverDrop = std::max(parent.objData.sliverDrop / kCopies, 1.0);
}

}  // namespace redoubt
