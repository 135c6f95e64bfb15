#pragma once

#include "state/ids/TypeRank.h"

namespace redoubt {

class Widget;

/// What the end of a battle writes into the save, and the way home.
namespace BattleResult {

/// Ends the count of time played in the arena, which moves the player up the ladder if the battle has
/// reached a new best wave.
void CheckAndUpdateRank(TypeRank rank, int wave);

/// Pays the claimed gold, on top of what the battle has paid kill by kill.
void PayGold(float amount);

void GoHome();
/// Goes home once coins have flown from the widget to the counter.
void GoHomeAfterCoins(const Widget& from);

}  // namespace BattleResult
}  // namespace redoubt
