#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "engine/core/Log.h"
#include "soak/Soaks.h"

int main(int argc, char** argv) {
    redoubt::SoakOptions options;
    std::string soak;
    CLI::App commandLine("Tries hard to break Redoubt's save and screens, and says what broke.");
    commandLine.add_option("soak", soak, "wander, kill, damage or tour")
        ->required()
        ->check(CLI::IsMember({"wander", "kill", "damage", "tour"}));
    commandLine.add_option("--data-dir", options.folder, "The folder to play in")->required();
    commandLine.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    commandLine.add_option("--count", options.count, "Acts, kills or damaged values")->capture_default_str();
    commandLine.add_flag("--rich", options.rich, "Wander on a save that has much of everything");
    commandLine.add_flag("--tell", options.tell, "Tell of each act, kill or damage on the standard error");
    CLI11_PARSE(commandLine, argc, argv);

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
