/*
 * Revives a fallen tower in place and keeps the player's stock of revives. Spending the last one
 * saves a due time, and a tower created with an empty stock waits for that time before the stock
 * is filled.
 */
#include "battle/tower/TowerRevival.h"

#include "engine/layout/ComponentTypes.h"
#include "engine/time/Clock.h"
#include "framework/events/EventDispatcher.h"
#include "state/GameDatas.h"

namespace redoubt {
namespace {

constexpr TimeSpan kRestockTime = TimeSpan::FromMinutes(15);

}  // namespace

REGISTER_COMPONENT(TowerRevival);

void TowerRevival::Revival() {
    if (towerData.isAlive()) return;
    node.SetActive(true);
    ++revivalCount;

    // Runs before the count drops: at 1 left the due time is set and the stock then falls to 0, so
    // a reader of the empty stock finds its due time.
    if (GameDatas::ReviveTowerCount() <= 1) GameDatas::timeTargetFullRevive.Set(Clock::Now() + kRestockTime);
    GameDatas::ReviveTowerCount.Add(-1);
    EventDispatcher::PostEvent(EventID::OnReviveTower, 0);
}

void TowerRevival::OnCreate() {
    if (GameDatas::ReviveTowerCount() <= 0) Run(Restock());
}

Routine TowerRevival::Restock() {
    const DateTime due = GameDatas::timeTargetFullRevive();
    co_await Until([&due] { return Clock::Now() >= due; });
    GameDatas::ReviveTowerCount.Set(kFullStock);
}

}  // namespace redoubt
