#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

/// Frames drawn after a tap: long enough for a popup to ease in, or a scene to load behind its cover.
constexpr int kFramesAfterTap = 150;
/// Long enough for the home screen's pictures to be finished.
constexpr int kFramesBeforeTap = 30;
constexpr float kRichShare = 0.6f;

/// The longest of the drawn frames that follow a tap on the button, in milliseconds.
double LongestFrameAfter(GameDriver& game, Button& button) {
    using Stopwatch = std::chrono::steady_clock;
    double longest = 0;
    Stopwatch::time_point began = Stopwatch::now();
    game.Tap(button);
    for (int frame = 0; frame < kFramesAfterTap; ++frame) {
        if (frame > 0) game.Wait(GameDriver::kFrame);
        game.Draw();
        const Stopwatch::time_point now = Stopwatch::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - began).count());
        began = now;
    }
    return longest;
}

/// Every button of the home screen, tapped on a rich save and drawn at 540x960: the longest frame that
/// opening its popup, page or scene takes. The budget is 50 ms.
void OpeningFromHome(benchmark::State& state) {
    TempFolder folder;
    GameDriver game({folder.Path(), "", 1, DateTime::ParseIso("2027-03-01T10:00:00")}, {540, 960});
    Saves::MakeRich(game, kRichShare);
    if (!GoHome(game)) return state.SkipWithError("the home screen is out of reach");

    double longest = 0;
    for (auto _ : state) {
        for (const ButtonStop& stop : PressableButtons(game)) {
            const auto found = game.Buttons(stop.path);
            if (stop.index >= std::ssize(found) || !GameDriver::IsPressable(*found[stop.index])) continue;
            game.Watch(kFramesBeforeTap);  // The home screen, as a player sees it before a tap.
            const double took = LongestFrameAfter(game, *found[stop.index]);
            state.counters[fmt::format("{}/{}", stop.ShortName(), stop.index)] = took;
            longest = std::max(longest, took);
            if (!GoHome(game)) return state.SkipWithError(("no way back home after " + stop.path).c_str());
        }
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(OpeningFromHome)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace redoubt
