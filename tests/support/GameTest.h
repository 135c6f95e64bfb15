#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "playtest/GameDriver.h"
#include "playtest/Saves.h"
#include "support/TempFolder.h"

namespace redoubt {

/// The whole game on an empty save, played by taps. Its clock starts on Monday, 1 March 2027, at 10:00.
/// A handler that throws, or a text key that no sheet has, fails the test.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    static void SkipTutorial() { Saves::SkipTutorial(); }
    /// Skips the tutorial, starts the game and waits for the home screen.
    void StartAtHome();
    /// Quits, starts again and waits until the loading screen has gone.
    void Restart();
    void WaitForScene(std::string_view name);

    /// Taps a button that must be pressable within a moment, then waits for what it set moving.
    void Tap(std::string_view pattern, int index = 0);
    bool CanTap(std::string_view pattern, int index = 0);
    bool Shows(std::string_view pattern) { return !game.Widgets(pattern).empty(); }
    /// The text of a label that must be active.
    std::string TextOf(std::string_view pattern, int index = 0);

    TempFolder folder;
    GameDriver game{{folder.Path(), "", 1, DateTime::ParseIso("2027-03-01T10:00:00")}, {540, 960}};

private:
    static void ExpectNoFailures();
};

}  // namespace redoubt
