/*
 * Plays the game without a person and prints a table of how it went. `main` turns the command line
 * into `Options` and picks one of two modes. `PlaySeeds` lets a `Player` play whole days from an
 * empty save, one save per seed, and closes with a row of medians over the seeds. `ProveStrongest`
 * fights one battle per world with everything bought and tells through the exit code whether each
 * world held. In both, every run gets its own temporary folder, so no run sees another's save.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ranges>

#include "engine/core/Log.h"
#include "playtest/GameDriver.h"
#include "playtest/Player.h"
#include "playtest/Strongest.h"
#include "support/TempFolder.h"

namespace redoubt {
namespace {

constexpr Vec2 kWindow{540, 960};

struct Options {
    std::vector<std::uint64_t> seeds{1, 2, 3, 4, 5};
    int days = 14;
    double dayMinutes = 45;
    std::string assets, clock = "2027-03-01T10:00:00";
    bool verbose = false, strongest = false;
    /// From 0; given from 1.
    std::vector<int> worlds{0, 1, 2, 3, 4};
};

AppOptions AppFor(const Options& options, const TempFolder& folder, std::uint64_t seed) {
    return {folder.Path(), options.assets, seed, DateTime::ParseIso(options.clock)};
}

std::string Minutes(std::optional<double> seconds) {
    return seconds ? fmt::format("{:.1f}", *seconds / 60) : "-";
}
std::string Day(std::optional<int> day) {
    return day ? std::to_string(*day) : "-";
}
// One character for each day, "+" where it brought a new best and "." where it didn't. A play
// shorter than `firstDays` gives a shorter string: 5 days played give 5 characters, even when 7
// were asked for.
std::string DaysOfNewBest(const Moments& seen, int firstDays) {
    std::string days;
    for (int day = 0; day < std::min<int>(firstDays, static_cast<int>(seen.newBestByDay.size())); ++day)
        days += seen.newBestByDay[day] ? '+' : '.';
    return days;
}

/// How many battles the seconds from half health to the fall are given for.
constexpr std::size_t kFallsShown = 3;

std::string Falls(const std::vector<std::optional<double>>& seconds) {
    std::string shown;
    for (const std::optional<double>& each : seconds)
        shown += (shown.empty() ? "" : " ") + (each ? fmt::format("{:.1f}", *each) : std::string("-"));
    return shown;
}
// Always `kFallsShown` long: battles that were not fought stay empty and show as "-". `PlaySeeds`
// relies on that length when it indexes the result by battle.
std::vector<std::optional<double>> FirstFalls(const Moments& seen) {
    std::vector<std::optional<double>> falls(kFallsShown);
    std::ranges::copy(seen.halfHealthToFall | std::views::take(kFallsShown), falls.begin());
    return falls;
}

template <class T>
T Median(std::vector<T> values) {
    // Sorts its own copy. With an even count the result is the higher of the two in the middle: of
    // 4 values, the one at index 2.
    std::ranges::sort(values);
    return values[values.size() / 2];
}
/// The median of the ones that came; one that never came counts as later than all others.
template <class T>
std::optional<T> Median(const std::vector<std::optional<T>>& values) {
    std::vector<std::optional<T>> sorted = values;
    // Empty values go last and count as equal among themselves. With 3, none, 5, none, none the
    // order is 3, 5, none, none, none, so the median at index 2 is none and prints as "-".
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a && (!b || *a < *b); });
    return sorted[sorted.size() / 2];
}

int PlaySeeds(const Options& options) {
    std::vector<Moments> all;
    fmt::print("{:>6} | {:>10} {:>9} | {:>9} {:>7} | {:>6} | {:>7} {:>7} | {:<8} | {:<14} | {:>6} | {}\n",
               "seed", "first wave", "first min", "cards min", "lab min", "weapon", "world 2", "world 3",
               "new best", "half to fall s", "faults", "world:best wave at each day's end");
    for (const std::uint64_t seed : options.seeds) {
        // Declared before the game, so the folder outlives the game that keeps its save there.
        const TempFolder folder;
        GameDriver game(AppFor(options, folder, seed), kWindow);
        Player player(game);
        player.verbose = options.verbose;
        player.PlayDays(options.days, options.dayMinutes);
        const Moments& seen = player.Seen();
        std::string furthest;
        for (std::size_t day = 0; day < seen.bestWaveByDay.size(); ++day)
            furthest += fmt::format(" {}:{}", seen.worldByDay[day], seen.bestWaveByDay[day]);
        fmt::print(
            "{:>6} | {:>10} {:>9.1f} | {:>9} {:>7} | {:>6} | {:>7} {:>7} | {:<8} | {:<14} | {:>6} |{}\n",
            seed, seen.firstBattleWave, seen.firstBattleSeconds / 60, Minutes(seen.cardsSeconds),
            Minutes(seen.labSeconds), Day(seen.weaponDay), Day(seen.world2Day), Day(seen.world3Day),
            DaysOfNewBest(seen, 7), Falls(FirstFalls(seen)), seen.failures, furthest);
        // Shows each row as soon as its seed is done, also when the output goes to a file or a
        // pipe.
        std::fflush(stdout);
        // A copy, since `seen` refers into the player, which is gone at the end of this round.
        all.push_back(seen);
    }

    // Takes one field from every run and gives its median. The field's type chooses the overload:
    // an optional one goes to the `Median` that puts empty values last.
    const auto gather = [&all](auto field) {
        std::vector<std::decay_t<decltype(field(all.front()))>> values;
        for (const Moments& seen : all) values.push_back(field(seen));
        return Median(values);
    };
    const int newBestDays = gather([](const Moments& seen) {
        return static_cast<int>(std::ranges::count(DaysOfNewBest(seen, 7), '+'));
    });
    // Each position has its own median, so the first number compares only first battles, and the
    // three together need not match any single run.
    std::vector<std::optional<double>> medianFalls;
    for (std::size_t battle = 0; battle < kFallsShown; ++battle)
        medianFalls.push_back(gather([battle](const Moments& seen) { return FirstFalls(seen)[battle]; }));
    fmt::print("{:>6} | {:>10} {:>9.1f} | {:>9} {:>7} | {:>6} | {:>7} {:>7} | {:<8} | {:<14} |\n", "median",
               gather([](const Moments& seen) { return seen.firstBattleWave; }),
               gather([](const Moments& seen) { return seen.firstBattleSeconds; }) / 60,
               Minutes(gather([](const Moments& seen) { return seen.cardsSeconds; })),
               Minutes(gather([](const Moments& seen) { return seen.labSeconds; })),
               Day(gather([](const Moments& seen) { return seen.weaponDay; })),
               Day(gather([](const Moments& seen) { return seen.world2Day; })),
               Day(gather([](const Moments& seen) { return seen.world3Day; })),
               fmt::format("{} of 7", newBestDays), Falls(medianFalls));
    return EXIT_SUCCESS;
}

// Uses only the first of the seeds. One world that doesn't hold makes the exit code a failure, but
// the remaining worlds are still played and printed.
int ProveStrongest(const Options& options) {
    bool allHeld = true;
    fmt::print("{:>5} | {:>11} | {:>11} | {:>8} | {}\n", "world", "unlock wave", "fallen at", "minutes",
               "holds");
    for (const int world : options.worlds) {
        const TempFolder folder;
        GameDriver game(AppFor(options, folder, options.seeds.front()), kWindow);
        const StrongestRun run = FightFullyUpgraded(game, world, /*untilItFalls=*/true, options.verbose);
        // The tower has to get past the unlock wave, not just reach it: with an unlock wave of
        // 100, a fall at 101 holds and a fall at 100 doesn't.
        const bool holds = run.fallenAt && *run.fallenAt > run.unlockWave;
        allHeld = allHeld && holds;
        fmt::print("{:>5} | {:>11} | {:>11} | {:>8.1f} | {}\n", world + 1, run.unlockWave,
                   run.fallenAt ? std::to_string(*run.fallenAt) : "standing", run.minutes,
                   holds ? "yes" : "no");
        std::fflush(stdout);
    }
    return allHeld ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
    redoubt::Options options;
    CLI::App commandLine(
        "Plays Redoubt from an empty save, day after day, and tells when each moment of its pacing came.");
    commandLine.add_option("--seeds", options.seeds, "The seeds to play, one save each")
        ->capture_default_str();
    commandLine.add_option("--days", options.days, "How many days to play")->capture_default_str();
    commandLine.add_option("--day-minutes", options.dayMinutes, "How long a day's play is")
        ->capture_default_str();
    commandLine.add_option("--clock", options.clock, "The local time at the start")->capture_default_str();
    commandLine.add_option("--assets", options.assets, "The folder of the game's assets");
    commandLine.add_flag("--verbose", options.verbose, "Tells what the player does, on standard error");
    commandLine.add_flag("--strongest", options.strongest,
                         "Plays a fully upgraded save in each of the first worlds instead");
    // Kept apart from `options.worlds` because these count from 1. Left empty, the default of all
    // five stays; `--worlds 2 5` becomes 1 and 4.
    std::vector<int> worlds;
    commandLine.add_option("--worlds", worlds, "With --strongest, the worlds to play, from 1")
        ->check(CLI::Range(1, redoubt::kProvenWorlds));
    // Returns from `main` right here on a bad argument or on `--help`, before any game is opened.
    CLI11_PARSE(commandLine, argc, argv);
    if (!worlds.empty()) {
        options.worlds.clear();
        for (const int world : worlds) options.worlds.push_back(world - 1);
    }

    try {
        return options.strongest ? redoubt::ProveStrongest(options) : redoubt::PlaySeeds(options);
    } catch (const std::exception& error) {
        redoubt::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
