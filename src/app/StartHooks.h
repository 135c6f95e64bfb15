#pragma once

namespace redoubt {

/// Sets up the static parts of the game, after the loading scene's objects exist and before their first
/// frame.
void RunStartHooks();

}  // namespace redoubt
