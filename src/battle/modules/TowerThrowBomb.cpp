/*
 * Keeps the number of bombs out up to the workshop's stat with an endless routine. A throw raises
 * the count and the explosion event lowers it, which is what lets the routine go on.
 */
#include "battle/modules/TowerThrowBomb.h"

#include "battle/flow/Stats.h"
#include "battle/modules/BombFly.h"
#include "battle/pool/PoolCtrl.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/time/Yielders.h"

namespace redoubt {
namespace {

constexpr float kShortestWait = 1.5f, kLongestWait = 3;
constexpr float kShortestThrow = 0.6f;

}  // namespace

REGISTER_COMPONENT(TowerThrowBomb);

void TowerThrowBomb::OnStart() {
    EventDispatcher::AddEvent(EventID::OnBombExplode, this, &TowerThrowBomb::OnBombExplode);
}

Routine TowerThrowBomb::KeepBombsOut() {
    for (;;) {
        co_await Yielders::EndOfFrame();
        // Reads the stat again at each check, so a purchase makes room at once. With a stat of 3
        // and three bombs out, it waits for an explosion.
        co_await Until(
            [this] { return bomb_count_ingame < ToInt(Stats::Workshop(UpgraderID::bomb_number)); });
        // Follows every wait for room, so several free places are filled one by one, 1.5 to 3
        // seconds apart.
        co_await Yielders::Get(Random::Range(kShortestWait, kLongestWait));
        ThrowBomb();
    }
}

void TowerThrowBomb::ThrowBomb() {
    // Counted at the throw, so a bomb still in the air takes up a place.
    ++bomb_count_ingame;
    const Vec2 tower = node.WorldPosition();
    const Vec2 target =
        tower + Extensions::GetRandomPosition(Random::Range(kShortestThrow, data.attackRange()));
    PoolCtrl::Take(PoolTag::BOMB, tower).node.As<BombFly>().Fly(target);
}

}  // namespace redoubt
