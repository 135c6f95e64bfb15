/*
 * Sets up one game from the command line, then answers commands until "quit", the end of the input
 * or a fatal failure. Options are parsed before the driver is made, and a ready-made save goes in
 * before the first command. An exception on the way is logged and gives a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "playtest/Commands.h"
#include "playtest/Saves.h"

namespace redoubt {
namespace {

int Serve(GameDriver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        // The flush matters: a caller on a pipe may wait for this answer before it sends the next
        // command.
        std::cout << RunCommand(driver, line) << std::endl;
        // Asked after the answer is out, so the command that caused the failure still gets one.
        if (Failures::AnyFatal()) return EXIT_FAILURE;
        if (Trim(line) == "quit") break;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
    redoubt::AppOptions options;
    std::string clock = "2027-03-01T10:00:00";
    std::pair<int, int> size{540, 960};
    std::string save;

    CLI::App commandLine("Plays Redoubt from a pipe: one command a line in, one JSON object a line out.");
    commandLine.add_option("--data-dir", options.dataFolder, "The folder of the save")->required();
    commandLine.add_option("--seed", options.seed, "The seed of all chance");
    commandLine.add_option("--clock", clock, "The local time at the start")->capture_default_str();
    // Takes both numbers in one word, such as 540x960; the range holds for each of them.
    commandLine.add_option("--size", size, "The window's size")->delimiter('x')->check(CLI::Range(100, 8192));
    commandLine.add_option("--assets", options.assetsFolder, "The folder of the game's assets");
    commandLine
        .add_option("--save", save,
                    "Makes a ready-made save first: \"tutorial\", that of a player past the tutorial")
        ->check(CLI::IsMember({"tutorial"}));
    // Returns from main here on a bad option or --help.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.simulatedClock = redoubt::DateTime::ParseIso(clock);
        if (!options.simulatedClock) throw std::runtime_error("--clock: not a date and time: " + clock);
        redoubt::GameDriver driver(options, redoubt::Vec2(size.first, size.second));
        if (save == "tutorial") redoubt::Saves::SkipTutorial();
        return redoubt::Serve(driver);
    } catch (const std::exception& error) {
        redoubt::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
