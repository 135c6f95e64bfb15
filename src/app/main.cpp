#include <CLI/CLI.hpp>
#include <array>
#include <optional>
#include <random>
#include <string>

#include "app/App.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/graphics/Display.h"
#include "engine/platform/MainLoop.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StorageError.h"
#include "framework/language/LanguageManager.h"

namespace redoubt {
namespace {

constexpr const char* kTitle = "Redoubt";

/// Plays until the player quits. When an asset error ends the game instead, it answers the error's message,
/// which the log has already.
std::optional<std::string> Play(const AppOptions& options, Vec2 windowSize) {
    App app(options);
    Display display({kTitle, windowSize, /*offscreen=*/false});
    AudioOutput::Open();
    app.Start();

    const auto advance = [&app](double seconds) {
        app.Frame(seconds);
        return !Failures::AnyFatal();
    };
    MainLoop::Run(display, advance, [&app](Painter& painter) { app.Draw(painter); });
    if (!Failures::AnyFatal()) return std::nullopt;
    return Failures::Take().back();
}

/// What the box tells the player whose game ended on a failure, in the save's language where the save can be
/// read: that another copy is playing the save, or that the game had to stop, before the failure's own words
/// for whoever can mend it. It runs after the app has ended, with nothing of it left.
std::string Explained(const AppOptions& options, const std::string& failure, bool isFolderInUse) {
    try {
        const AppScope scope;
        if (!options.assetsFolder.empty()) Assets::SetRoot(options.assetsFolder);
        const std::string folder =
            options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder;
        const std::string language = LanguageManager::ChosenIn(folder);
        if (!isFolderInUse) return LanguageManager::GetText("game_stopped", language) + "\n\n" + failure;
        return LanguageManager::Compose(LanguageManager::GetText("folder_in_use", language),
                                        std::array{folder});
    } catch (const std::exception& error) {
        // Such as a sheet of the language that is itself the failure.
        Log::Error(error.what());
        return failure;
    }
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
    redoubt::MainLoop::HoldQuitSignals();
    redoubt::AppOptions options;
    options.seed = std::random_device()();
    std::pair<int, int> size{540, 960};

    CLI::App commandLine("Redoubt, an idle tower-defense game.");
    commandLine.add_option("--data-dir", options.dataFolder, "The folder of the save");
    commandLine.add_option("--assets", options.assetsFolder, "The folder of the game's assets");
    commandLine.add_option("--size", size, "The window's size, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(100, 8192));
    CLI11_PARSE(commandLine, argc, argv);

    std::optional<std::string> failure;
    bool isFolderInUse = false;
    try {
        failure = redoubt::Play(options, redoubt::Vec2(size.first, size.second));
    } catch (const redoubt::FolderInUse& error) {
        redoubt::Log::Error(error.what());
        isFolderInUse = true;
        failure = error.what();
    } catch (const std::exception& error) {
        redoubt::Log::Error(error.what());
        failure = error.what();
    }
    if (!failure) return EXIT_SUCCESS;
    // Someone who started the game from an icon has no terminal to read that in, whatever its options. The
    // box waits for the player, and so would a quit signal.
    redoubt::MainLoop::EndOnQuitSignals();
    redoubt::Display::ShowMessage(redoubt::kTitle, redoubt::Explained(options, *failure, isFolderInUse));
    return EXIT_FAILURE;
}
