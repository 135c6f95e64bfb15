#pragma once

/// The rules of the chest that fills with real time, whether the game runs or not.
namespace redoubt::IdleReward {

int GetRewardGold(int seconds);
int GetRewardGem(int seconds);
int GetRewardPowerStone(int seconds);
/// Whether a claim would pay nothing yet.
bool IsEmpty();

/// Adds the whole seconds since the last count. However often it is called, each second counts once.
void CountElapsedTime();
/// The same for a chest on show, which a clock that is set back does not drain.
void Tick();
/// Starts the chest again from nothing, after a claim.
void Empty();

}  // namespace redoubt::IdleReward
