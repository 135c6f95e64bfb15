#pragma once

namespace redoubt {

class GameDriver;

/// Ready-made saves for tests, benchmarks and tools. Each is made before the game's first frame.
namespace Saves {

/// The save of a player who has been through the whole tutorial.
void SkipTutorial();
/// Past the tutorial, with every feature open, plenty of every currency, and that `share` of all that can be
/// bought or won: 0 leaves everything to buy, and 1 is fully upgraded. No milestone is claimed yet.
void MakeRich(GameDriver& game, float share);

}  // namespace Saves
}  // namespace redoubt
