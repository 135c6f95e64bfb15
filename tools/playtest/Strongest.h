#pragma once

#include <optional>

namespace redoubt {

class GameDriver;

/// The worlds whose last milestone a fully upgraded tower must pass.
constexpr int kProvenWorlds = 5;

struct StrongestRun {
    /// The wave whose milestone opens the next world.
    int unlockWave = 0;
    /// The furthest wave that the battle reached.
    int highestWave = 0;
    /// The wave at which the tower fell; none when it still stood when the run ended.
    std::optional<int> fallenAt;
    double minutes = 0;
};

/// Plays one battle in that world (from 0) with everything bought, at the highest speed, and without a
/// revive, until the tower falls or, unless `untilItFalls`, until it has passed the unlock wave. Verbose, it
/// tells the wave every minute on standard error.
StrongestRun FightFullyUpgraded(GameDriver& game, int world, bool untilItFalls, bool verbose = false);

}  // namespace redoubt
