#pragma once

namespace redoubt {

class GameDriver;

/// Whether the home page is in view with nothing over it, and time is running.
bool IsAtHome(GameDriver& game);
/// Gets to the home page from anywhere, as a player would: closes popups, follows the tutorial, and gives up
/// a battle. False when no way leads there.
bool GoHome(GameDriver& game);

}  // namespace redoubt
