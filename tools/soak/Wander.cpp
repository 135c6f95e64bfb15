/*
 * Lets a Monkey act on one game until the acts run out or enough problems have gathered. After
 * each act the `check` lambda files what the game, and the drawing check if there is one, have
 * found, together with the latest acts. The trip home is tested only now and then.
 */
#include <fmt/core.h>

#include <deque>
#include <iostream>
#include <optional>

#include "engine/scene/Scenes.h"

#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "soak/Checks.h"
#include "soak/DrawingCheck.h"
#include "soak/Monkey.h"
#include "soak/Soaks.h"

namespace redoubt {
namespace {

constexpr std::size_t kMostProblems = 20;
/// How many acts are remembered to tell how a problem came about.
constexpr std::size_t kRecentActs = 8;
/// How often the way home is looked for.
constexpr int kHomeEvery = 500;
constexpr float kRichShare = 0.5f;

}  // namespace

Problems Wander(const SoakOptions& options) {
    GameDriver game(SoakGame(options.folder, options.seed), {540, 960});
    if (options.rich) Saves::MakeRich(game, kRichShare);
    Monkey monkey(game, options.seed, Monkey::Style::Wander);
    std::optional<DrawingCheck> drawing;
    // The choice of which acts to draw has a random source of its own, so it takes no numbers from
    // another user's sequence.
    RandomSource watching(options.seed);
    bool isWatched = false;
    if (options.checkDrawing) {
        drawing.emplace(game);
        game.onFrame = [&] {
            if (isWatched) game.Draw();
        };
    }

    Problems problems;
    std::deque<std::string> recent;
    const auto check = [&](int act, std::vector<std::string> found) {
        for (const std::string& problem : found) {
            std::string acts;
            for (const std::string& done : recent) acts += "\n    " + done;
            problems.push_back(fmt::format("after act {}: {}; the last acts:{}", act, problem, acts));
        }
    };
    // The limit is tested between acts, so one act that causes several problems can carry the list
    // past it.
    for (int act = 1; act <= options.count && problems.size() < kMostProblems; ++act) {
        // Set before the act, because the frame callback reads it while the act plays.
        isWatched = drawing && watching.Range(0, 2) == 0;
        recent.push_back(monkey.Act());
        if (options.tell) std::cerr << act << " " << Scenes::ActiveName() << ": " << recent.back() << "\n";
        // Trimmed before the checks, so a report lists at most eight acts and ends with the one
        // just done.
        if (recent.size() > kRecentActs) recent.pop_front();
        check(act, TakeGameProblems());
        if (drawing) check(act, drawing->Take());
        // With a count of 1200 this runs after acts 500, 1000 and 1200.
        if ((act % kHomeEvery == 0 || act == options.count) && !GoHome(game))
            check(act, {"no way leads back to the home screen"});
    }
    return problems;
}

}  // namespace redoubt
