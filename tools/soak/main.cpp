/*
 * Turns the command line into SoakOptions, runs the one soak it names and prints the problems on
 * standard output, followed by a verdict. Problems, a misplaced option and a caught exception all
 * give a failing exit status, so a script can rely on the status alone.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "engine/core/Log.h"
#include "soak/Soaks.h"

int main(int argc, char** argv) {
    redoubt::SoakOptions options;
    std::string soak;
    CLI::App commandLine("Tries hard to break Redoubt's save and screens, and says what broke.");
    // These names must match the keys of the `soaks` map below: the check here is what keeps its
    // at() from throwing.
    commandLine.add_option("soak", soak, "wander, kill, damage or tour")
        ->required()
        ->check(CLI::IsMember({"wander", "kill", "damage", "tour"}));
    commandLine.add_option("--data-dir", options.folder, "The folder to play in")->required();
    // Options are bound to the fields by reference, and the default shown in the help is whatever
    // SoakOptions starts with.
    commandLine.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    commandLine.add_option("--count", options.count, "Acts, kills or damaged values; places for the tour")
        ->capture_default_str();
    commandLine.add_flag("--rich", options.rich, "Wander on a save that has much of everything");
    commandLine.add_flag("--tell", options.tell, "Tell of each act, kill or damage on the standard error");
    commandLine.add_flag(
        "--check-drawing", options.checkDrawing,
        "Draw every frame that the tour or the wander plays, and check it against the same frame "
        "drawn afresh from its pieces");
    // The macro returns from main by itself on a parse error or a request for help, so the code
    // below sees only parsed options.
    CLI11_PARSE(commandLine, argc, argv);
    // This rule joins two options, so it has to wait until both are parsed.
    if (options.checkDrawing && soak != "tour" && soak != "wander") {
        std::cerr << "--check-drawing: only the tour and the wander draw\n";
        return EXIT_FAILURE;
    }

    try {
        const std::map<std::string, redoubt::Problems (*)(const redoubt::SoakOptions&)> soaks = {
            {"wander", redoubt::Wander},
            {"kill", redoubt::KillAtRandom},
            {"damage", redoubt::DamageEach},
            {"tour", redoubt::Tour}};
        const redoubt::Problems problems = soaks.at(soak)(options);
        for (const std::string& problem : problems) std::cout << problem << "\n";
        std::cout << soak << ": " << (problems.empty() ? "nothing broke" : "problems found") << std::endl;
        return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        redoubt::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
