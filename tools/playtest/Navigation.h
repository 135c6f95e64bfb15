#pragma once

#include <string>
#include <vector>

namespace redoubt {

class GameDriver;

/// Whether the home page is in view with nothing over it, and time is running.
bool IsAtHome(GameDriver& game);
/// Gets to the home page from anywhere, as a player would: closes popups, follows the tutorial, and gives up
/// a battle. False when no way leads there.
bool GoHome(GameDriver& game);

/// A button that a tap would reach, named as `GameDriver::Tap` takes it: its path with its handler, and its
/// place among the buttons of the same path.
struct ButtonStop {
    std::string path;
    int index;

    /// The names of its node and its handler, enough to tell it apart in a report.
    std::string ShortName() const;
};

/// Every button of the screen that a tap would reach now.
std::vector<ButtonStop> PressableButtons(GameDriver& game);

}  // namespace redoubt
