/*
 * Turns stored state and the clock into gold bonuses at each call, so a bonus lapses without being
 * cleared.
 */
#include "state/keys/BattleKeys.h"

#include "engine/time/Clock.h"

namespace redoubt {
namespace {

constexpr float kKillGoldFactor = 9;
constexpr float kBonusGoldFactor = 1.5f;

}  // namespace

bool BattleKeys::isX_2Gold() {
    return timeTargetBonusGold() > Clock::Now();
}

float BattleKeys::x_sum() {
    // The bonus is added, not multiplied: 9 becomes 10.5.
    return kKillGoldFactor + (isX_2Gold() ? kBonusGoldFactor : 0);
}

bool BattleKeys::activeX2() {
    const int hour = Clock::Now().Hour();
    return (hour >= 12 && hour < 14) || (hour >= 19 && hour < 22);
}

}  // namespace redoubt
