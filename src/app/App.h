#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/AppState.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Interface.h"

namespace redoubt {

class Painter;

struct AppOptions {
    /// Empty for the platform's own folder.
    std::string dataFolder;
    /// Empty for the one beside the program.
    std::string assetsFolder;
    std::uint64_t seed = 0;
    /// The local time at which a simulated device starts. Without it the game runs on the real one.
    std::optional<DateTime> simulatedClock;
};

/// One run of the game. It owns everything alive, static state included: destroy it and make another on the
/// same data folder, and the game has restarted.
class App {
public:
    /// Opens the save. Throws when the data folder can't be used.
    explicit App(const AppOptions& options);
    /// Quits, unless `Quit` has.
    ~App();

    /// Checks every table, loads the loading scene and runs the start hooks. Throws an `AssetError` for a bad
    /// asset.
    void Start();
    /// Advances the game by one frame of real time, then commits what it changed.
    void Frame(double seconds);
    void Draw(Painter& painter);
    /// Draws the frame that `Draw` drew once more, all of it piece by piece, as it ought to look: to check
    /// `Draw`'s against.
    void DrawAfresh(Painter& painter, Interface::Afresh way);
    /// Quits in order and saves. Nothing may be asked of the app afterwards.
    void Quit();

private:
    AppScope scope_;
    bool hasQuit_ = false;
};

}  // namespace redoubt
