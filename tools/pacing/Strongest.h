#pragma once

#include <optional>

namespace redoubt {

class GameDriver;

/// The worlds whose last milestone a fully upgraded tower must pass.
constexpr int kProvenWorlds = 5;

struct StrongestRun {
    /// The wave whose milestone opens the next world.
    int unlockWave = 0;
    /// The wave at which the tower fell; none when it still stood when the run gave up.
    std::optional<int> fallenAt;
    double minutes = 0;
};

/// Plays one battle in that world (from 0) with everything bought, at the highest speed, and without a
/// revive.
StrongestRun FightFullyUpgraded(GameDriver& game, int world);

}  // namespace redoubt
