#pragma once

#include <functional>

namespace redoubt {

class Display;
class Painter;

/// Runs a game in a window: passes on the player's input, advances it by the real time that has gone by, and
/// draws it as often as the display refreshes. Closing the window, SIGINT and SIGTERM end it.
class MainLoop {
public:
    /// Holds SIGINT and SIGTERM back until `Run` can answer them by quitting in order. Call it before any
    /// thread starts, so that none of them takes a signal instead.
    static void HoldQuitSignals();
    /// From now on SIGINT and SIGTERM end the process at once, as they end most programs, unless it was
    /// started to ignore them: for a game that has nothing left to save and only tells why it ended.
    static void EndOnQuitSignals();
    /// `advance` takes seconds, and answers whether to go on.
    static void Run(Display& display, const std::function<bool(double)>& advance,
                    const std::function<void(Painter&)>& draw);
};

}  // namespace redoubt
